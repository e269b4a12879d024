#!/usr/bin/env bash
# Runs the Windows suite of a finished scripts/package-windows.sh build under Wine again and
# again while two busy loops load both cores, and reports how many runs failed and which tests:
# a test that fails by chance shows here. Not part of the test command: it takes long.
# With --per-program-server the runs go as they went before one persistent Wine server served
# a whole run: each test program starting its own server, for comparison.
# Usage: scripts/windows-soak.sh [--per-program-server] [runs, default 10]
set -euo pipefail
cd "$(dirname "$0")/.."
server=persistent
if [[ ${1:-} == --per-program-server ]]; then
  server=per-program
  shift
fi
export ZORVANTA_WINE_SERVER=$server
runs=${1:-10}
build=build/windows/zorvanta
[[ -f $build/CTestTestfile.cmake ]] || { echo "No Windows build in $build: run scripts/package-windows.sh first" >&2; exit 2; }
prefix=$(sed -n 's/^ZORVANTA_WINDOWS_DEPENDENCIES:[A-Z]*=//p' "$build/CMakeCache.txt")
# shellcheck source=wine-env.sh
source scripts/wine-env.sh
WineEnvironment "$prefix" "$PWD/build/windows/wine"
export QT_QPA_PLATFORM=offscreen

busy=()
Stop() {
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
  StopWineServer
}
trap Stop EXIT
for _ in 1 2; do
  (while :; do :; done) &
  busy+=($!)
done
if [[ $server == persistent ]]; then
  StartWineServer
else
  wineserver -k 2>/dev/null || true
fi

failed_runs=0
log=build/windows/soak-$server
mkdir -p "$log"
for run in $(seq 1 "$runs"); do
  start=$SECONDS
  if ctest --test-dir "$build" -j 2 --output-on-failure >"$log/run-$run.log" 2>&1; then
    echo "run $run: passed ($((SECONDS - start)) s)"
  else
    failed_runs=$((failed_runs + 1))
    echo "run $run: FAILED ($((SECONDS - start)) s), log $log/run-$run.log"
    grep -E '^\s+[0-9]+ - .*\(Failed\)|wine-run:' "$log/run-$run.log" || true
  fi
done
echo "$failed_runs of $runs runs failed (Wine server: $server)"
((failed_runs == 0))
