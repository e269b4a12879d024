#!/usr/bin/env bash
# Runs the real program on a virtual X display (Xvfb, with the openbox window manager):
# checks that the whole frame is centred, clicks Process with the default inputs, checks from a screenshot that both charts were
# drawn, opens the information window, closes the main window through the window manager
# as a user would, and expects the program to end by itself with status 0.
#
# A Windows build (zorvanta.exe) runs under Wine the same way (see CheckCentred's slack there).
#
# Usage: smoke_test.sh PATH_TO_ZORVANTA
# Exit status: 0 passed, 1 failed, 77 skipped because Xvfb is not installed.
set -euo pipefail

readonly SKIP=77
program=${1:?usage: smoke_test.sh PATH_TO_ZORVANTA}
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
  if [[ -n ${screenshot:-} && -f $screenshot ]]; then
    kept="${TMPDIR:-/tmp}/zorvanta-smoke-failure.png"
    cp "$screenshot" "$kept" && echo "Last screenshot kept in $kept" >&2
  fi
  [[ -f $session/program.log ]] && { echo "--- program output" >&2; cat "$session/program.log" >&2; }
  exit 1
}

StartSession || fail "the virtual display or the window manager did not start"
StartProgram "$program" || fail "the main window did not appear"

# Positions inside the main window, in its client coordinates (logical units, scale 1).
readonly PROCESS_ICON_X=$((14 + 21)) PROCESS_ICON_Y=$((210 + 21))
readonly INFORMATION_ICON_X=$((229 + 21)) INFORMATION_ICON_Y=$((480 + 21))
# Both charts lie right of the 296-wide command column; the upper one is 261 high, the
# splitter 8, the lower one takes the rest from y 269. The lower area starts 35 below that,
# under the blue "TChart" title the chart shows until its first Process.
# Areas are WIDTHxHEIGHT+X+Y.
readonly UPPER_CHART=596x261+296+0
readonly LOWER_CHART=596x246+296+304

[[ "$window_width"x"$window_height" == 892x550 ]] ||
  fail "the main window's client area is ${window_width}x${window_height}, not 892x550"

# A window's whole frame, which openbox adds only after the first show, is centred in the work
# area within 2 pixels. The program places the window once more when the frame arrives, so wait
# for the placement itself: the frame extents known and the window at one position for three
# looks in a row (a quarter second apart), for at most 30 seconds, whatever the machine's load.
Placement() {
  local info x y extents area
  info=$(xwininfo -id "$1") || return 1
  x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | tr -d ',' | awk '/=/ {print $3, $4, $5, $6}')
  area=$(xprop -root _NET_WORKAREA | tr -d ',' | awk '/=/ {print $3, $4, $5, $6}')
  [[ -n $extents && -n $area ]] || return 1
  echo "$x $y $extents $area"
}
# CheckCentred WINDOW_ID WIDTH HEIGHT WHAT [VERTICAL_SLACK]: fails unless centred within 2 pixels
# across and 2 + VERTICAL_SLACK up or down; sets placed_x, placed_y.
CheckCentred() {
  local slack=${5:-0} settled="" last="" seen steady=0 x y left right top bottom area_x area_y area_w area_h twice_dx twice_dy
  for _ in $(seq 1 120); do
    seen=$(Placement "$1") || seen=""
    if [[ -n $seen && $seen == "$last" ]]; then
      steady=$((steady + 1))
      ((steady >= 2)) && { settled=$seen; break; }
    else
      steady=0
    fi
    last=$seen
    sleep 0.25
  done
  [[ -n $settled ]] ||
    fail "the $4's placement did not settle within 30 s (last seen: x y, frame left right top bottom, work area: ${last:-nothing})"
  read -r x y left right top bottom area_x area_y area_w area_h <<<"$settled"
  twice_dx=$(((2 * (x - left) + left + right + $2) - (2 * area_x + area_w)))
  twice_dy=$(((2 * (y - top) + top + bottom + $3) - (2 * area_y + area_h)))
  echo "The $4's frame centre is off the work area's centre by ($twice_dx/2, $twice_dy/2) pixels" \
    "(client at $x,$y; frame $left $right $top $bottom; work area $area_x,$area_y ${area_w}x$area_h)"
  ((twice_dx >= -4 && twice_dx <= 4 && twice_dy >= -4 - 2 * slack && twice_dy <= 4 + 2 * slack)) ||
    fail "the $4's frame is not centred in the work area"
  placed_x=$x placed_y=$y
}
# Under Wine the frame is the window manager's, which the Windows program cannot know: it
# centres the frame Windows reckons with, whose title bar is higher than openbox's by some
# pixels more than its lower edge is, so the visible frame may sit up to 8 pixels low.
vertical_slack=0
[[ $program == *.exe ]] && vertical_slack=8
CheckCentred "$window_id" "$window_width" "$window_height" "main window" "$vertical_slack"
# Clicks below go to where the window now stands.
window_x=$placed_x window_y=$placed_y

screenshot=$session/before.png
CaptureWindow "$screenshot"
read -r red blue green < <(CountChartColours "$screenshot" "$UPPER_CHART")
((red == 0 && green == 0)) || fail "the upper chart shows bars or a line before Process"
read -r red blue green < <(CountChartColours "$screenshot" "$LOWER_CHART")
((blue == 0 && green == 0)) || fail "the lower chart shows curves before Process"

ClickInWindow "$PROCESS_ICON_X" "$PROCESS_ICON_Y"

# The charts are redrawn on the next paint: look a few times before giving up.
screenshot=$session/after.png
for _ in $(seq 1 20); do
  CaptureWindow "$screenshot"
  read -r up_red up_blue up_green < <(CountChartColours "$screenshot" "$UPPER_CHART")
  read -r low_red low_blue low_green < <(CountChartColours "$screenshot" "$LOWER_CHART")
  if ((up_red >= 1000 && up_blue >= 1000 && up_green >= 200 && low_blue >= 150 && low_green >= 150)); then
    break
  fi
  sleep 0.5
done
echo "Upper chart: red $up_red, blue $up_blue, green $up_green pixels"
echo "Lower chart: red $low_red, blue $low_blue, green $low_green pixels"
((up_red >= 1000)) || fail "no red peak bars in the upper chart"
((up_blue >= 1000)) || fail "no blue bars in the upper chart"
((up_green >= 200)) || fail "no green capacity line in the upper chart"
((low_blue >= 150)) || fail "no blue leaving curve in the lower chart"
((low_green >= 150)) || fail "no green entering curve in the lower chart"

# Ctrl+K keeps the Process as a scenario: the scenarios window shows beside the main window,
# clear of its command column (the fields and the icons), and the main window keeps the
# keyboard, so a second Ctrl+K keeps again. Checked on the Linux program; under Wine the frame
# the program reckons with is not openbox's, so it is left to the Linux run.
if [[ $program != *.exe ]]; then
  xdotool key --clearmodifiers ctrl+k
  scenarios_id=$(timeout 10 xdotool search --sync --onlyvisible --name '^Scenari - Scenarios$' | head -n 1) ||
    fail "Ctrl+K did not show the scenarios window"
  last="" placed=""
  for _ in $(seq 1 40); do
    seen=$(Placement "$scenarios_id") || seen=""
    [[ -n $seen && $seen == "$last" ]] && { placed=$seen; break; }
    last=$seen
    sleep 0.25
  done
  [[ -n $placed ]] || fail "the scenarios window's placement did not settle (last seen: ${last:-nothing})"
  read -r x y left right top bottom _ <<<"$placed"
  frame_left=$((x - left))
  echo "Scenarios window: client at $x,$y, frame from x $frame_left; main window's client at $window_x,$window_y"
  ((frame_left >= window_x + 296)) || fail "the scenarios window covers the main window's fields and icons"
  active=$(xdotool getactivewindow)
  ((active == window_id)) || fail "Ctrl+K took the keyboard from the main window (active: $active)"
  xdotool key --clearmodifiers ctrl+k
  sleep 1
  active=$(xdotool getactivewindow)
  ((active == window_id)) || fail "a second Ctrl+K took the keyboard from the main window (active: $active)"
fi

# Closing the main window must end the program even with the information window open.
ClickInWindow "$INFORMATION_ICON_X" "$INFORMATION_ICON_Y"
information_id=$(timeout 10 xdotool search --sync --onlyvisible --name '^Informazioni$' | head -n 1) ||
  fail "the Information icon did not show the information window"
CheckCentred "$information_id" 384 567 "information window" "$vertical_slack"

wmctrl -i -c "$window_id" || fail "the window manager could not close the main window"
# The kept scenarios are unsaved changes of the study: closing asks first. Escape answers
# Cancel and keeps the program; Discard (after Save, the default, in the row) lets it end.
if [[ $program != *.exe ]]; then
  question_id=$(timeout 10 xdotool search --sync --onlyvisible --name '^Zorvanta$' | head -n 1) ||
    fail "closing with unsaved changes did not ask to save them"
  xdotool windowactivate --sync "$question_id" key Escape
  sleep 1
  kill -0 "$program_pid" 2>/dev/null || fail "Escape in the question ended the program"
  xdotool search --onlyvisible --name '^Kelbrum - Zorvanta$' >/dev/null || fail "Escape in the question closed the main window"
  wmctrl -i -c "$window_id" || fail "the window manager could not close the main window again"
  question_id=$(timeout 10 xdotool search --sync --onlyvisible --name '^Zorvanta$' | head -n 1) ||
    fail "closing again with unsaved changes did not ask"
  xdotool windowactivate --sync "$question_id" key Tab space
fi
status=0
WaitForProgramExit 30 || status=$?
case $status in
  0) echo "PASS: both charts drawn, the program ended cleanly when its window closed" ;;
  124) fail "the program still runs 30 s after its main window was closed" ;;
  *) fail "the program ended with status $status after its main window was closed" ;;
esac
