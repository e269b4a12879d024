#!/usr/bin/env bash
# Installs what building, running and testing Zorvanta needs on Debian 12.
# Idempotent: when every package is already there it only checks and returns.
#   --windows   what the Windows build needs instead (scripts/package-windows.sh)
set -euo pipefail

linux_packages=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-image-formats-plugins qt6-svg-dev
  libqcustomplot-dev libqcustomplot2.1-qt6
  libgif-dev
  nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  xvfb x11-utils imagemagick xdotool openbox wmctrl
  dbus-daemon at-spi2-core python3-pyatspi
  poppler-utils librsvg2-bin
  fonts-dejavu-core fonts-liberation2
  time
  desktop-file-utils appstream shared-mime-info file dpkg-dev lintian
  locales
)
# Cross compilers with the posix thread model (Qt needs it), Wine to run the tests, NSIS for the installer.
windows_packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
  nlohmann-json3-dev
  wine nsis zip xz-utils perl ninja-build cmake
  xvfb x11-utils xdotool imagemagick
)

packages=("${linux_packages[@]}")
if [[ ${1:-} == --windows ]]; then
  packages=("${windows_packages[@]}")
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]} > 0)); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "Missing packages: ${missing[*]}; run this script as root (or with sudo)." >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A process locale whose C library formats numbers with a comma, for the tests that check the
# number texts never follow the C library's locale.
if [[ ${1:-} != --windows ]] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  if [[ $(id -u) -eq 0 ]]; then
    localedef -i de_DE -f UTF-8 de_DE.UTF-8
  else
    echo "The de_DE.UTF-8 locale is missing; run this script as root to make it." >&2
  fi
fi
