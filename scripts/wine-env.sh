# shellcheck shell=bash
# Sourced: the environment in which Windows programs of this build run under Wine. Wine keeps
# its own Windows installation (a prefix) under build/, made on first use; the program finds
# the Qt, QCustomPlot, giflib and MinGW DLLs through WINEPATH and Qt's plug-ins through
# QT_PLUGIN_PATH, both as Windows paths.
# Usage: source scripts/wine-env.sh <prefix of the Windows dependencies> <wine prefix>

WineEnvironment() {
  local deps=$1 triplet=x86_64-w64-mingw32
  export WINEPREFIX=$2
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="  # no prompts to install .NET or Gecko
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || true
    wineserver --wait || true
  fi
  local runtime
  runtime=$(dirname "$($triplet-g++-posix -print-file-name=libstdc++-6.dll)")
  WINEPATH="$(winepath -w "$deps/bin");$(winepath -w "$runtime");$(winepath -w "/usr/$triplet/lib")"
  QT_PLUGIN_PATH=$(winepath -w "$deps/plugins")
  export WINEPATH QT_PLUGIN_PATH
}

# One Wine server for a whole run of Windows programs, started once the prefix is ready: without
# it each program started a server of its own when none ran, and the last one to end stopped it
# while the next was starting. StopWineServer ends it.
StartWineServer() {
  wineserver --wait 2>/dev/null || true
  wineserver -p
}
StopWineServer() {
  wineserver -k 2>/dev/null || true
}
