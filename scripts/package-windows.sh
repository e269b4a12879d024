#!/usr/bin/env bash
# Builds the Windows program on Debian 12 (as root): cross-compiles Qt, QCustomPlot and giflib
# from Debian's own sources with MinGW-w64, then Zorvanta and its tests; runs the tests under
# Wine; writes dist/zorvanta-<version>-win64.zip (a portable folder) and
# dist/zorvanta-<version>-win64-setup.exe (an NSIS installer).
#
# Built dependencies are kept in build/windows/deps/<key>, the key made of the versions and
# checksums in dist/win/dependencies.sh, this script's build options and the compiler's version:
# a second run reuses them and takes minutes. From scratch it takes about 45 minutes on two cores.
#
# Usage: scripts/package-windows.sh [--deps-only] [--no-tests]
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD

deps_only=false
run_tests=true
for argument in "$@"; do
  case $argument in
    --deps-only) deps_only=true ;;
    --no-tests) run_tests=false ;;
    *) echo "usage: $0 [--deps-only] [--no-tests]" >&2; exit 2 ;;
  esac
done

script_start=$SECONDS
stage_start=$SECONDS
Stage() {
  echo "== [$(date +%H:%M:%S)] $* (the last stage took $((SECONDS - stage_start)) s)"
  stage_start=$SECONDS
}

jobs=$(nproc)
# Dependencies build at a low priority, so the machine stays usable meanwhile.
nice_build=(nice -n 10)
triplet=x86_64-w64-mingw32
toolchain=$top/cmake/mingw-w64-x86_64.cmake
# shellcheck source=../dist/win/dependencies.sh
source dist/win/dependencies.sh

Stage "Installing the cross tools"
bash scripts/install-deps.sh
bash scripts/install-deps.sh --windows

# --- Sources ------------------------------------------------------------------------------
work=$top/build/windows
downloads=$work/downloads
mkdir -p "$downloads"

# Debian's sources through apt, with a private list so the system's apt configuration stays as it
# is: the archives of the machine's own "deb" entries, as "deb-src" ones (scripts/deb-src-list.sh),
# so a mirror or a proxy the machine uses serves the sources too.
FetchSources() {
  local apt=$work/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
  bash "$top/scripts/deb-src-list.sh" >"$apt/sources.list"
  [[ -s $apt/sources.list ]] ||
    { echo "No Debian archive found in the machine's apt configuration (/etc/apt)" >&2; exit 1; }
  local options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o APT::Sandbox::User=root)
  local entry missing=()
  for entry in QTBASE QTIMAGEFORMATS QCUSTOMPLOT GIFLIB; do
    local -n dependency=$entry
    [[ -f $downloads/${dependency[2]} && ( ${#dependency[@]} -le 4 || -f $downloads/${dependency[4]} ) ]] ||
      missing+=("${dependency[0]}=${dependency[1]}")
  done
  ((${#missing[@]} == 0)) && return 0
  apt-get "${options[@]}" update -qq
  (cd "$downloads" && apt-get "${options[@]}" source --download-only "${missing[@]}")
}

# Checks a tarball against its checksum and unpacks it, once per checksum (so an interrupted
# build goes on where it stopped); prints the folder.
Unpack() {
  local -n dependency=$1
  local tarball=$downloads/${dependency[2]} into=$work/src/${dependency[0]}
  echo "${dependency[3]}  $tarball" | sha256sum --check --quiet ||
    { echo "Checksum mismatch for $tarball" >&2; exit 1; }
  if [[ ! -f $into/.unpacked-${dependency[3]} ]]; then
    rm -rf "$into" && mkdir -p "$into"
    tar -xf "$tarball" -C "$into" --strip-components=1
    # Debian's own patches, where the entry names them.
    if ((${#dependency[@]} > 4)); then
      echo "${dependency[5]}  $downloads/${dependency[4]}" | sha256sum --check --quiet ||
        { echo "Checksum mismatch for ${dependency[4]}" >&2; exit 1; }
      tar -xf "$downloads/${dependency[4]}" -C "$into"
      local patch
      for patch in "${dependency[@]:6}"; do
        patch -d "$into" -p1 --quiet <"$into/debian/patches/$patch"
      done
    fi
    touch "$into/.unpacked-${dependency[3]}"
  fi
  echo "$into"
}

Stage "Fetching Debian's sources"
FetchSources

# --- Dependencies ---------------------------------------------------------------------------
compiler_version=$($triplet-g++-posix --version | head -n 1)
key=$({
  cat dist/win/dependencies.sh "$toolchain"
  sed -n '/^# --- Dependency options/,/^# --- End of dependency options/p' "$0"
  echo "$compiler_version"
} | sha256sum | cut -c1-16)
prefix=$work/deps/$key
mkdir -p "$prefix"
echo "Dependencies prefix: $prefix"

# --- Dependency options ---
qt_options=(
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  # Debian's "+dfsg" tarball has no src/3rdparty/wintab, which tablet events need.
  -DFEATURE_tabletevent=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libpng=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF
)
imageformats_options=(-DFEATURE_tiff=ON -DFEATURE_system_tiff=OFF -DFEATURE_webp=OFF
  -DFEATURE_wbmp=OFF -DFEATURE_icns=OFF -DFEATURE_tga=OFF -DFEATURE_mng=OFF -DFEATURE_jasper=OFF)
# --- End of dependency options ---

cross=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain"
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix")

# Runs a dependency's build once: a marker file in the prefix says it is done.
Built() { [[ -f $prefix/.built-$1 ]]; }
MarkBuilt() { touch "$prefix/.built-$1"; }

if ! Built qtbase; then
  Stage "Building Qt ${QTBASE[1]} for Windows (about half an hour)"
  source_dir=$(Unpack QTBASE)
  "${nice_build[@]}" cmake -S "$source_dir" -B "$work/qtbase-build" "${cross[@]}" "${qt_options[@]}"
  "${nice_build[@]}" cmake --build "$work/qtbase-build" -j "$jobs"
  cmake --install "$work/qtbase-build"
  mkdir -p "$prefix/share/licenses/qt"
  cp "$source_dir"/LICENSES/* "$prefix/share/licenses/qt/"
  MarkBuilt qtbase
fi

if ! Built qtimageformats; then
  Stage "Building Qt's image formats ${QTIMAGEFORMATS[1]} (TIFF) for Windows"
  source_dir=$(Unpack QTIMAGEFORMATS)
  "${nice_build[@]}" cmake -S "$source_dir" -B "$work/imageformats-build" "${cross[@]}" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${imageformats_options[@]}"
  "${nice_build[@]}" cmake --build "$work/imageformats-build" -j "$jobs"
  cmake --install "$work/imageformats-build"
  MarkBuilt qtimageformats
fi

if ! Built giflib; then
  Stage "Building giflib ${GIFLIB[1]} for Windows"
  source_dir=$(Unpack GIFLIB)
  # giflib's own Makefile builds for Unix; the library is five C files.
  "${nice_build[@]}" cmake -S dist/win/giflib -B "$work/giflib-build" "${cross[@]}" -DGIFLIB_SOURCE_DIR="$source_dir"
  "${nice_build[@]}" cmake --build "$work/giflib-build" -j "$jobs"
  cmake --install "$work/giflib-build"
  MarkBuilt giflib
fi

if ! Built googletest; then
  Stage "Building GoogleTest for Windows, from Debian's copy of its sources"
  "${nice_build[@]}" cmake -S /usr/src/googletest -B "$work/googletest-build" "${cross[@]}" -DBUILD_GMOCK=OFF
  "${nice_build[@]}" cmake --build "$work/googletest-build" -j "$jobs"
  cmake --install "$work/googletest-build"
  MarkBuilt googletest
fi

if ! Built qcustomplot; then
  Stage "Building QCustomPlot ${QCUSTOMPLOT[1]} for Windows"
  source_dir=$(Unpack QCUSTOMPLOT)
  "${nice_build[@]}" cmake -S dist/win/qcustomplot -B "$work/qcustomplot-build" "${cross[@]}" \
    -DQCUSTOMPLOT_SOURCE_DIR="$source_dir"
  "${nice_build[@]}" cmake --build "$work/qcustomplot-build" -j "$jobs"
  cmake --install "$work/qcustomplot-build"
  MarkBuilt qcustomplot
fi

if $deps_only; then
  Stage "Dependencies ready in $prefix; $((SECONDS - script_start)) s in all"
  exit 0
fi

# --- The program --------------------------------------------------------------------------
# The icon tool runs at build time, so it is built for this machine.
Stage "Building the icon tool for this machine"
cmake -S . -B "$work/host-tools" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVANTA_BUILD_TESTS=OFF
cmake --build "$work/host-tools" -j "$jobs" --target zorvanta_make_icon

# The tests' listing runs them under Wine while building.
# shellcheck source=wine-env.sh
source scripts/wine-env.sh
WineEnvironment "$prefix" "$work/wine"
StartWineServer
trap StopWineServer EXIT

Stage "Building Zorvanta and its tests for Windows"
build=$work/zorvanta
cmake -S . -B "$build" "${cross[@]}" -DCMAKE_INSTALL_PREFIX="$work/stage" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DZORVANTA_WARNINGS_AS_ERRORS=ON -DZORVANTA_BUILD_TESTS="$run_tests" \
  -DZORVANTA_WINDOWS_DEPENDENCIES="$prefix" \
  -DZORVANTA_HOST_ICON_TOOL="$work/host-tools/dist/zorvanta_make_icon"
cmake --build "$build" -j "$jobs"

if $run_tests; then
  Stage "Running the Windows tests under Wine"
  ctest --test-dir "$build" --output-on-failure -j "$jobs"
fi

Stage "Packaging the portable zip and the installer"
rm -rf "$work/stage"
cmake --install "$build" --strip
(cd "$build" && cpack -G "ZIP;NSIS")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
mkdir -p dist
for file in "zorvanta-$version-win64.zip" "zorvanta-$version-win64-setup.exe"; do
  cp "$build/$file" "dist/$file"
  echo "Wrote dist/$file"
done

Stage "Running zorvanta-table.exe from the installed folder under Wine on the sample network"
sample=docs/sample-network
wine "$work/stage/zorvanta-table.exe" --output "$work/sample-table.csv" \
  "$(winepath -w "$sample/stations.csv")" "$(winepath -w "$sample/ohio-tmg-2016.txt")" \
  "$(winepath -w "$sample/pems-hourly-400001.txt")" "$(winepath -w "$sample/city-counter-17.csv")"
[[ $(head -n 1 "$work/sample-table.csv") == station,direction,case,day_type,days,start,longest_closure_min ]] ||
  { echo "zorvanta-table.exe wrote no table" >&2; exit 1; }
echo "  $(($(wc -l <"$work/sample-table.csv") - 1)) rows"

Stage "Checking the installer under Wine: for all users, for the current user, and uninstalling"
bash scripts/check-windows-installer.sh "dist/zorvanta-$version-win64-setup.exe" "$work/wine-installer"
Stage "Done in $((SECONDS - script_start)) s"
