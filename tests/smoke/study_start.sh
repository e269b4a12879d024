#!/usr/bin/env bash
# "zorvanta FILE" on a virtual X display, as a double click on a study starts it: the caption
# names the study, and closing the unchanged study ends the program at once. A study that
# cannot be read shows the "Error" box over a running program with an empty study.
#
# Usage: study_start.sh PATH_TO_ZORVANTA
# Exit status: 0 passed, 1 failed, 77 skipped because Xvfb is not installed.
set -euo pipefail

readonly SKIP=77
program=${1:?usage: study_start.sh PATH_TO_ZORVANTA}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x11_session.sh
source "$here/x11_session.sh"

if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed (scripts/install-deps.sh installs it)"
  exit "$SKIP"
fi
RequireTools

fail() {
  echo "FAIL: $*" >&2
  [[ -n ${session:-} && -f $session/program.log ]] && { echo "--- program output" >&2; cat "$session/program.log" >&2; }
  exit 1
}
trap StopSession EXIT

StartSession || fail "the virtual display or the window manager did not start"
study="$session/Night closure.zorvanta"
counts=$(printf '300,%.0s' {1..6}; printf '1900,%.0s' {1..17}; printf '1900')
cat >"$study" <<JSON
{"format": "zorvanta-study", "version": 1,
 "inputs": {"normal_flow": 650, "peak_flow": 2200, "capacity": 1300, "duration_hours": 4},
 "day_plan": {"interval_minutes": 60, "counts": [$counts]}}
JSON

WINDOW_TITLE="Night closure - $MAIN_WINDOW_TITLE" StartProgram "$program" "$study" ||
  fail "the program started with a study did not name it in its caption"
wmctrl -i -c "$window_id" || fail "the window manager could not close the main window"
WaitForProgramExit 30 || fail "an unchanged study did not let the program end when its window closed"
echo "PASS: started with a study, the caption names it"

printf '{"format": "zorvanta-study", "version": 1, "inputs": {' >"$session/corrupt.zorvanta"
StartProgram "$program" "$session/corrupt.zorvanta" || fail "the main window did not appear with a corrupt study"
error_id=$(timeout 30 xdotool search --sync --onlyvisible --name '^Error$' | head -n 1) ||
  fail "a corrupt study showed no Error box"
xdotool windowactivate --sync "$error_id" key Return
sleep 1
kill -0 "$program_pid" 2>/dev/null || fail "the program ended after the Error box"
xdotool search --onlyvisible --name "^${MAIN_WINDOW_TITLE}\$" >/dev/null || fail "the main window is gone after the Error box"
wmctrl -i -c "$window_id" || fail "the window manager could not close the main window"
WaitForProgramExit 30 || fail "the program did not end when its window closed"
echo "PASS: a corrupt study gives the Error box and a running program with an empty study"
