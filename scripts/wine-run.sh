#!/usr/bin/env bash
# Runs a Windows program under Wine with the caller's Qt settings; the test emulator of the
# Windows build. Wine keeps every QT_* variable of this side to itself (they configure Linux
# Qt programs) and gives a Windows program WINEQT_* as QT_*: so QT_QPA_PLATFORM,
# QT_SCALE_FACTOR and the like are handed over under that name.
# A program that fails has Wine's own errors printed after its output (its standard error and
# Wine's err: lines, kept for the run) and its exit status named.
# Usage: scripts/wine-run.sh <program.exe> [arguments...]
set -euo pipefail
# Never a silent failure of this script itself: a test that fails says why.
trap 'echo "wine-run: \"$BASH_COMMAND\" failed with status $? (line $LINENO)" >&2' ERR

for name in $(compgen -e); do
  if [[ $name == QT_* ]]; then export "WINE$name=${!name}"; fi
done

# Qt's offscreen platform on Windows reads its fonts from one folder, not from the system:
# give it the faces the look is made for. Wine shows the Linux root as drive Z:, so the path is
# written here rather than asked of winepath, a Wine program of its own, for every test.
fonts=/usr/share/fonts/truetype/liberation2
if [[ -z ${WINEQT_QPA_FONTDIR-} && -d $fonts ]]; then
  export WINEQT_QPA_FONTDIR="Z:${fonts//\//\\}"
fi

# The run's one persistent Wine server (scripts/wine-env.sh), started again should a test that
# needs a server of its own (the program on a display) have stopped it; a no-op while it runs.
# ZORVANTA_WINE_SERVER=per-program leaves it out, as runs were before, to compare (windows-soak.sh).
if [[ ${ZORVANTA_WINE_SERVER:-persistent} == persistent ]]; then
  wineserver -p >/dev/null 2>&1 || true
fi

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
status=0
# Without address-space randomisation: with it, Wine now and then finds the fixed address of its
# shared user data taken as it starts ("failed to map the shared user data: c0000018") and the
# test ends with status 1 before it runs, the chance failure of loaded runs.
WINEDEBUG=${ZORVANTA_WINEDEBUG:-err+all,fixme-all} setarch "$(uname -m)" --addr-no-randomize wine "$@" 2>"$errors" ||
  status=$?
if ((status == 0)); then
  # Wine's own complaints of a run that passed are noise; the program's standard error is not.
  grep -v -E '^[0-9a-f]{4}:(err|fixme):' "$errors" >&2 || true
else
  cat "$errors" >&2
  echo "wine-run: $(basename "$1") ended with status $status" >&2
fi
exit "$status"
