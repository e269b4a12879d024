#!/usr/bin/env bash
# The Windows build's source list follows the machine's own apt configuration: every "deb" entry
# of the release's suites, in either format, becomes a "deb-src" one with its options, mirror and
# components; other archives, disabled paragraphs, comments and existing "deb-src" lines do not.
set -euo pipefail
script=$1
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[[ -n $codename ]] || { echo "no release code name: skipped"; exit 77; }
etc=$(mktemp -d)
trap 'rm -rf "$etc"' EXIT
mkdir -p "$etc/sources.list.d"
cat >"$etc/sources.list" <<LIST
# a comment
deb [arch=amd64 signed-by=/keys/one.gpg] http://mirror.invalid/debian $codename main contrib  # trailing
deb http://mirror.invalid/debian $codename-updates main
deb-src http://mirror.invalid/debian $codename main
deb http://vendor.invalid/apt stable main
LIST
cat >"$etc/sources.list.d/local.sources" <<LIST
Types: deb deb-src
URIs: http://proxy.invalid:3142/debian
 http://second.invalid/debian
Suites: $codename $codename-security
Components: main
Signed-By: /keys/two.gpg

Enabled: no
Types: deb
URIs: http://off.invalid/debian
Suites: $codename
Components: main
LIST
expected="deb-src [arch=amd64 signed-by=/keys/one.gpg] http://mirror.invalid/debian $codename main contrib
deb-src http://mirror.invalid/debian $codename-updates main
deb-src [signed-by=/keys/two.gpg] http://proxy.invalid:3142/debian $codename main
deb-src [signed-by=/keys/two.gpg] http://proxy.invalid:3142/debian $codename-security main
deb-src [signed-by=/keys/two.gpg] http://second.invalid/debian $codename main
deb-src [signed-by=/keys/two.gpg] http://second.invalid/debian $codename-security main"
actual=$(bash "$script" "$etc")
if [[ $actual != "$expected" ]]; then
  diff <(echo "$expected") <(echo "$actual") || true
  exit 1
fi
echo "deb-src list as expected"
