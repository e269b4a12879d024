# shellcheck shell=bash
# The Windows build's dependencies: Debian's own sources of each, at one version, with the
# SHA-256 of the upstream tarball. scripts/package-windows.sh reads this file, and its cache
# of built dependencies is keyed by it: change a line here and that dependency is built anew.
# Each entry: source package, Debian version, upstream tarball, its SHA-256; where Debian's
# own patches are needed, then its debian tarball, that tarball's SHA-256 and the patches.

QTBASE=(qt6-base 6.4.2+dfsg-10 qt6-base_6.4.2+dfsg.orig.tar.xz
  4f14b89a9463a540fd84a6718b8519a2297119b454ef547721015a9e9019ae9e)
QTIMAGEFORMATS=(qt6-imageformats 6.4.2-1 qt6-imageformats_6.4.2.orig.tar.xz
  fc5f999ae0779a67d5507956d4dd315386eb81cf6ccba632de039bb9eee11707)
# Debian's 02_fix_header_build.patch makes QCustomPlot 2.1.0 build with Qt 6.
QCUSTOMPLOT=(qcustomplot 2.1.0+dfsg1-3.1 qcustomplot_2.1.0+dfsg1.orig.tar.gz
  b633167e3d4352ea5aa66bb7d51f7db43b82558cdab9231823ae8af338ab22d4
  qcustomplot_2.1.0+dfsg1-3.1.debian.tar.xz d176bc930aae1f5e3152fa55a6488c21791db4efc0fcc243998aedee1338ce4c
  02_fix_header_build.patch)
GIFLIB=(giflib 5.2.1-2.5+deb12u1 giflib_5.2.1.orig.tar.gz
  31da5562f44c5f15d63340a09a4fd62b48c45620cd302f77a6d9acf0077879bd)
