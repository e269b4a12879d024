#!/usr/bin/env bash
# zorvanta-table as a script or a scheduled job calls it, on the sample network of the README.
# Usage: command_line.sh PROGRAM SAMPLE_FOLDER
set -uo pipefail
program=$1
sample=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
Check() {  # Check DESCRIPTION COMMAND...: the command must succeed
  local description=$1
  shift
  if "$@"; then echo "ok: $description"; else echo "FAIL: $description"; failures=$((failures + 1)); fi
}

counts=("$sample/ohio-tmg-2016.txt" "$sample/pems-hourly-400001.txt" "$sample/city-counter-17.csv")

"$program" --geojson "$work/layer.geojson" "$sample/stations.csv" "${counts[@]}" >"$work/table.csv" 2>"$work/stderr"
Check "the sample network exits 0" test $? -eq 0
Check "the header is exact" test "$(head -n 1 "$work/table.csv")" = "station,direction,case,day_type,days,start,longest_closure_min"
# 6 hourly cases x 4 day types x 24 starts, and station 17's 15-minute counts: 4 x 96.
Check "a row per case, day type and start" test "$(($(wc -l <"$work/table.csv") - 1))" -eq $((6 * 4 * 24 + 4 * 96))
Check "nothing on standard error" test ! -s "$work/stderr"
Check "the rows are sorted by station, direction, case, day type and start" \
  bash -c "tail -n +2 '$work/table.csv' | cut -d, -f1-3 | uniq | sort -c -t, -k1,1 -k2,2n -k3,3"
Check "the map layer is a FeatureCollection of 7 points" \
  grep -q '"type": "FeatureCollection"' "$work/layer.geojson"
Check "the map layer has a feature per case" test "$(grep -c '"type": "Feature"' "$work/layer.geojson")" -eq 7

"$program" --output "$work/out.csv" --jobs 1 "$sample/stations.csv" "${counts[@]}"
Check "--output writes the same table" cmp -s "$work/out.csv" "$work/table.csv"

# Errors: exit 2, the file and line named, an existing output file as it was.
echo "the table of yesterday" >"$work/kept.csv"
Expect() {  # Expect DESCRIPTION MESSAGE ARGUMENTS...
  local description=$1 message=$2
  shift 2
  "$program" --output "$work/kept.csv" "$@" 2>"$work/stderr" >/dev/null
  local status=$?
  Check "$description: exit 2" test $status -eq 2
  Check "$description: says '$message'" grep -qF -- "$message" "$work/stderr"
  Check "$description: the output file is as it was" test "$(cat "$work/kept.csv")" = "the table of yesterday"
}
printf 'station,direction,case\n1,1,a\n' >"$work/stations-short.csv"
Expect "a missing column" "stations-short.csv:1: no column lanes in the header" "$work/stations-short.csv" "${counts[0]}"
head -c 400 "${counts[0]}" >"$work/cut.txt"
Expect "a malformed count line" "cut.txt:4: a volume record of" "$sample/stations.csv" "$work/cut.txt"
Expect "a missing counts file" "absent.txt: cannot be read" "$sample/stations.csv" "$work/absent.txt"
Expect "a bad option" "is not mean or a percentile" --design median "$sample/stations.csv" "${counts[0]}"

# A save that fails (no such folder; a folder where the file would go) exits 2 and leaves
# what stood there as it was, with no part-written file beside it.
"$program" --output "$work/no-such-folder/t.csv" "$sample/stations.csv" "${counts[0]}" 2>"$work/stderr"
Check "a save into no folder: exit 2" test $? -eq 2
Check "a save into no folder: says so" grep -q "no-such-folder/t.csv: cannot be written" "$work/stderr"
mkdir -p "$work/taken" && echo kept >"$work/taken/inside"
"$program" --output "$work/taken" "$sample/stations.csv" "${counts[0]}" 2>"$work/stderr"
Check "a save over a folder: exit 2" test $? -eq 2
Check "a save over a folder: the folder as it was" test "$(cat "$work/taken/inside")" = kept
Check "a failed save leaves no part-written file" test -z "$(find "$work" -name '*.part-*')"

# A station without a qualifying day: warned of, its rows left out, exit 0.
"$program" "$sample/stations.csv" "${counts[1]}" >"$work/one.csv" 2>"$work/stderr"
Check "stations without counts: exit 0" test $? -eq 0
Check "stations without counts: warned of" grep -q "warning: station 000101, direction 1" "$work/stderr"
Check "stations without counts: only station 400001's rows" test "$(tail -n +2 "$work/one.csv" | cut -d, -f1 | sort -u)" = "400001"

Check "--help" bash -c "'$program' --help | grep -q '^Usage: zorvanta-table'"
Check "--version" bash -c "'$program' --version | grep -q '^zorvanta-table [0-9]'"
exit $((failures > 0))
