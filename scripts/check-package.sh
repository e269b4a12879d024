#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh wrote with Debian's own checker:
# lintian --pedantic --info must report no error, no warning and no hardening tag at all
# (the hardening tags are information tags, shown only with --info).
set -euo pipefail
cd "$(dirname "$0")/.."

shopt -s nullglob
packages=(dist/zorvanta_*.deb)
((${#packages[@]} == 1)) || { echo "Expected one dist/zorvanta_*.deb, found ${#packages[@]}" >&2; exit 1; }

# Root is fine here: lintian only reads the package.
report=$(lintian --pedantic --info --fail-on none "${packages[0]}" 2>&1 | grep -v 'running with root privileges' || true)
echo "${report:-lintian: no tags}"
if grep -E '^[EW]: |hardening-' <<<"$report" >/dev/null; then
  echo "FAIL: lintian reports errors, warnings or hardening tags for ${packages[0]}" >&2
  exit 1
fi
echo "PASS: ${packages[0]} is clean under lintian --pedantic"
