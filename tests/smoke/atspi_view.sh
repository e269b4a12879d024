#!/usr/bin/env bash
# The screen reader's view of the real program through AT-SPI (atspi_view.py): the program
# runs on a virtual X display with its own D-Bus session and accessibility bus, Process is
# clicked, and two durations are kept as scenarios.
# Usage: atspi_view.sh PATH_TO_ZORVANTA
# Exit status: 0 passed, 1 failed, 77 skipped because the AT-SPI tools are not installed.
set -euo pipefail

readonly SKIP=77
program=${1:?usage: atspi_view.sh PATH_TO_ZORVANTA}
here=$(cd "$(dirname "$0")" && pwd)
bus_launcher=/usr/libexec/at-spi-bus-launcher

if [[ ! -x $bus_launcher ]] || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  ! command -v dbus-run-session >/dev/null || ! command -v Xvfb >/dev/null; then
  echo "SKIP: at-spi2-core, python3-pyatspi, dbus or Xvfb is missing (scripts/install-deps.sh installs them)"
  exit "$SKIP"
fi

# Everything below runs inside a D-Bus session of its own, ended with it.
if [[ -z ${ZORVANTA_ATSPI_SESSION:-} ]]; then
  exec env ZORVANTA_ATSPI_SESSION=1 dbus-run-session -- bash "$0" "$@"
fi

# shellcheck source-path=SCRIPTDIR source=x11_session.sh
source "$here/x11_session.sh"
RequireTools
StartSession || { echo "FAIL: the virtual display did not start" >&2; exit 1; }
"$bus_launcher" --launch-immediately >/dev/null 2>&1 &
bus_pid=$!
# The session's own exit handler stays, and stops the bus first.
trap 'kill "$bus_pid" 2>/dev/null || true; StopSession' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
StartProgram "$program" || { echo "FAIL: the main window did not appear" >&2; exit 1; }

# Process, keep; then 3 hours typed into the duration field (the edit at 194, 162 of the
# command column, 60 x 24), Enter, keep; then the day plan (Ctrl+D).
ClickInWindow $((14 + 21)) $((210 + 21))
xdotool key --window "$window_id" ctrl+k
sleep 1
xdotool windowactivate --sync "$window_id"
ClickInWindow $((194 + 30)) $((162 + 12))
xdotool key ctrl+a
xdotool type 3
xdotool key Return ctrl+k
timeout 30 xdotool search --sync --onlyvisible --name '^Scenari - Scenarios$' >/dev/null ||
  { echo "FAIL: the Scenarios window did not appear" >&2; exit 1; }
xdotool windowactivate --sync "$window_id"
xdotool key ctrl+d
timeout 30 xdotool search --sync --onlyvisible --name '^Piano giornaliero - Day plan$' >/dev/null ||
  { echo "FAIL: the day plan did not appear" >&2; exit 1; }
sleep 1

timeout 60 /usr/bin/python3 "$here/atspi_view.py"
