#!/usr/bin/env bash
# Prints a one-line apt source list with a "deb-src" entry for each "deb" entry of this machine's
# own apt configuration, in either format (one-line .list files or deb822 .sources files), so that
# source packages come from the same archives, mirrors or proxies as the machine's binaries.
# Only the release's own suites are kept (bookworm, bookworm-updates, bookworm-security, ...):
# other archives may publish no sources, and a missing index would fail the update.
#   deb-src-list.sh [apt folder]   (default /etc/apt)
set -euo pipefail
etc=${1:-/etc/apt}
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[[ -n $codename ]] || { echo "The release's code name is unknown (/etc/os-release)" >&2; exit 1; }

lists=()
[[ -f $etc/sources.list ]] && lists+=("$etc/sources.list")
for file in "$etc"/sources.list.d/*.list; do [[ -f $file ]] && lists+=("$file"); done
sources=()
for file in "$etc"/sources.list.d/*.sources; do [[ -f $file ]] && sources+=("$file"); done

{
  # One-line format: "deb [options] uri suite component...".
  if ((${#lists[@]})); then
    awk -v codename="$codename" '
      { sub(/#.*/, "") }
      $1 != "deb" { next }
      {
        line = $0; sub(/^[ \t]*deb[ \t]+/, "", line)
        options = ""
        if (line ~ /^\[/) { options = substr(line, 1, index(line, "]")); line = substr(line, index(line, "]") + 1) }
        n = split(line, word, /[ \t]+/); first = (word[1] == "") ? 2 : 1
        suite = word[first + 1]
        if (suite != codename && index(suite, codename "-") != 1) next
        out = "deb-src"; if (options != "") out = out " " options
        for (i = first; i <= n; ++i) if (word[i] != "") out = out " " word[i]
        print out
      }' "${lists[@]}"
  fi
  # deb822 format: paragraphs of "Field: value" lines, continued on lines that start with a blank.
  if ((${#sources[@]})); then
    awk -v codename="$codename" '
      function flush(   t, u, s, i, j, k, nt, nu, ns, types, uris, suites, options, out) {
        if (field["enabled"] ~ /^[ \t]*no[ \t]*$/) { delete field; return }
        nt = split(field["types"], types, /[ \t\n]+/)
        nu = split(field["uris"], uris, /[ \t\n]+/)
        ns = split(field["suites"], suites, /[ \t\n]+/)
        options = ""
        # A keyring file is kept; a key written inline is left to the keys apt trusts anyway.
        if (field["signed-by"] ~ /^[ \t]*\/[^ \t\n]*[ \t]*$/) { k = field["signed-by"]; gsub(/[ \t]/, "", k); options = " [signed-by=" k "]" }
        for (i = 1; i <= nt; ++i) {
          if (types[i] != "deb") continue
          for (j = 1; j <= nu; ++j) {
            if (uris[j] == "") continue
            for (s = 1; s <= ns; ++s) {
              if (suites[s] == "" || (suites[s] != codename && index(suites[s], codename "-") != 1)) continue
              out = "deb-src" options " " uris[j] " " suites[s] " " field["components"]
              gsub(/[ \t\n]+/, " ", out); sub(/ $/, "", out)
              print out
            }
          }
        }
        delete field
      }
      /^#/ { next }
      /^[ \t]*$/ { flush(); name = ""; next }
      /^[ \t]/ { if (name != "") field[name] = field[name] " " $0; next }
      {
        name = tolower(substr($0, 1, index($0, ":") - 1))
        field[name] = substr($0, index($0, ":") + 1)
      }
      END { flush() }' "${sources[@]}"
  fi
} | awk '!seen[$0]++'
