#!/usr/bin/env bash
# Checks the Windows installer under Wine: a silent installation for all users and one for the
# current user each put the program, its DLLs and a Start-menu entry in place, and the silent
# uninstaller then leaves no installed file, shortcut or registry key behind.
# Usage: scripts/check-windows-installer.sh <setup.exe> <folder for a fresh Wine prefix>
set -euo pipefail
installer=$(realpath "$1")
# A Windows installation of its own, as on a machine that never had the program.
rm -rf "$2" && mkdir -p "$2"
WINEPREFIX=$(realpath "$2")
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1 || true
wineserver --wait || true

Fail() { echo "check-windows-installer: $*" >&2; exit 1; }
Unix() { winepath -u "$1" 2>/dev/null; }
Folder() { Unix "$(wine cmd /c echo "$1" 2>/dev/null | tr -d '\r')"; }

# Installs with the given switches, then checks and uninstalls what landed in <folder>.
CheckInstallation() {
  local description=$1 folder=$2 menu=$3 key=$4; shift 4
  echo "Installing for $description"
  wine "$installer" /S "$@"
  wineserver --wait
  for file in zorvanta.exe Qt6Core.dll Qt6Widgets.dll libQCustomPlotQt6.dll platforms/qwindows.dll \
    Uninstall.exe; do
    [[ -f $folder/$file ]] || Fail "$description: $folder/$file is missing"
  done
  [[ -f $menu/Zorvanta/Zorvanta.lnk ]] || Fail "$description: no Start-menu entry in $menu"
  wine reg query "$key" >/dev/null 2>&1 || Fail "$description: no uninstall key $key"

  wine "$folder/Uninstall.exe" /S
  wineserver --wait
  sleep 2  # the uninstaller copies itself away and finishes in the background
  wineserver --wait
  [[ ! -e $folder ]] || Fail "$description: $folder is left after uninstalling: $(find "$folder" | head)"
  [[ ! -e $menu/Zorvanta ]] || Fail "$description: the Start-menu entry is left"
  ! wine reg query "$key" >/dev/null 2>&1 || Fail "$description: the uninstall key is left"
  echo "  installed and removed cleanly"
}

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvanta'
CheckInstallation "all users" "$(Folder '%ProgramW6432%')/Zorvanta" \
  "$(Folder '%ProgramData%')/Microsoft/Windows/Start Menu/Programs" "HKLM\\$uninstall_key"
CheckInstallation "the current user" "$(Folder '%LOCALAPPDATA%')/Programs/Zorvanta" \
  "$(Folder '%APPDATA%')/Microsoft/Windows/Start Menu/Programs" "HKCU\\$uninstall_key" /CurrentUser
