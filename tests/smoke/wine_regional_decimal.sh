#!/usr/bin/env bash
# The Windows program takes its decimal separator from the user's regional settings: sets the
# decimal symbol to "," in Wine's registry (HKCU\Control Panel\International, sDecimal), runs
# the test that processes (800, 2000, 1150, 2) and reads the End Time "7,85714285714286",
# and sets the symbol back to ".".
# Usage: wine_regional_decimal.sh PATH_TO_TEST_APP_EXE
set -euo pipefail
tests=${1:?usage: wine_regional_decimal.sh PATH_TO_TEST_APP_EXE}
key='HKCU\Control Panel\International'

restore() { wine reg add "$key" /v sDecimal /d . /f >/dev/null 2>&1 || true; }
trap restore EXIT
wine reg add "$key" /v sDecimal /d , /f >/dev/null
wineserver --wait || true
ZORVANTA_EXPECTED_DECIMAL=, wine "$tests" --gtest_filter='WindowsRegionalSettings.*' --gtest_also_run_disabled_tests
