#!/usr/bin/env bash
# The queue model, its number texts and the closure arithmetic built for Windows with MinGW-w64
# and tested under Wine: a Windows-only fault in the arithmetic or the texts fails here. No Qt
# is needed; GoogleTest is built for Windows from Debian's own copy of its sources.
# The whole Windows program is scripts/package-windows.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --windows

work=build/windows-model
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
gtest_prefix=$PWD/$work/googletest
jobs=$(nproc)
# Static executables: the tests run under Wine without MinGW's DLLs beside them.
static=(-DCMAKE_EXE_LINKER_FLAGS=-static)

if [[ ! -f $gtest_prefix/.built ]]; then
  cmake -S /usr/src/googletest -B "$work/googletest-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$gtest_prefix" \
    -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF "${static[@]}"
  cmake --build "$work/googletest-build" -j "$jobs"
  cmake --install "$work/googletest-build"
  touch "$gtest_prefix/.built"
fi

# Wine keeps its own Windows installation in a prefix of this build, made on first use.
export WINEPREFIX=$PWD/$work/wine
export WINEDEBUG=-all
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  wineboot --init >/dev/null 2>&1 || true
  wineserver --wait || true
fi
# One Wine server for the whole run (scripts/wine-env.sh says why).
# shellcheck source=wine-env.sh
source scripts/wine-env.sh
StartWineServer
trap StopWineServer EXIT
cmake -S . -B "$work/zorvanta" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$gtest_prefix" \
  -DZORVANTA_MODEL_ONLY=ON -DZORVANTA_WARNINGS_AS_ERRORS=ON "${static[@]}"
cmake --build "$work/zorvanta" -j "$jobs"
ctest --test-dir "$work/zorvanta" --output-on-failure -j "$jobs"
