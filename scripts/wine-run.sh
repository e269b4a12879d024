#!/usr/bin/env bash
# Runs a Windows program under Wine with the caller's Qt settings; the test emulator of the
# Windows build. Wine keeps every QT_* variable of this side to itself (they configure Linux
# Qt programs) and gives a Windows program WINEQT_* as QT_*: so QT_QPA_PLATFORM,
# QT_SCALE_FACTOR and the like are handed over under that name.
# Usage: scripts/wine-run.sh <program.exe> [arguments...]
set -euo pipefail

for name in $(compgen -e); do
  if [[ $name == QT_* ]]; then export "WINE$name=${!name}"; fi
done

# Qt's offscreen platform on Windows reads its fonts from one folder, not from the system:
# give it the faces the look is made for.
if [[ -z ${WINEQT_QPA_FONTDIR-} && -d /usr/share/fonts/truetype/liberation2 ]]; then
  WINEQT_QPA_FONTDIR=$(winepath -w /usr/share/fonts/truetype/liberation2 2>/dev/null)
  export WINEQT_QPA_FONTDIR
fi

exec wine "$@"
