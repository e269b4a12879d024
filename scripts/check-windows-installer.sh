#!/usr/bin/env bash
# Checks the Windows installer under Wine: a silent installation for all users and one for the
# current user each put the program, its DLLs, a Start-menu entry and the study's file type in
# place, and the silent uninstaller then leaves no installed file, shortcut or registry key behind.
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
  local description=$1 folder=$2 menu=$3 key=$4 classes=$5; shift 5
  echo "Installing for $description"
  wine "$installer" /S "$@"
  wineserver --wait
  for file in zorvanta.exe zorvanta-table.exe Qt6Core.dll Qt6Widgets.dll libQCustomPlotQt6.dll platforms/qwindows.dll \
    Uninstall.exe; do
    [[ -f $folder/$file ]] || Fail "$description: $folder/$file is missing"
  done
  [[ -f $menu/Zorvanta/Zorvanta.lnk ]] || Fail "$description: no Start-menu entry in $menu"
  wine reg query "$key" >/dev/null 2>&1 || Fail "$description: no uninstall key $key"
  # A study opens with the installed program.
  wine reg query "$classes\\.zorvanta" /ve 2>/dev/null | grep -q 'Kelbrum.Zorvanta.Study' ||
    Fail "$description: .zorvanta is not registered in $classes"
  wine reg query "$classes\\Kelbrum.Zorvanta.Study\\shell\\open\\command" /ve 2>/dev/null | tr -d '\r' |
    grep -qiF 'zorvanta.exe" "%1"' || Fail "$description: a study does not open with the program"

  wine "$folder/Uninstall.exe" /S
  wineserver --wait
  sleep 2  # the uninstaller copies itself away and finishes in the background
  wineserver --wait
  [[ ! -e $folder ]] || Fail "$description: $folder is left after uninstalling: $(find "$folder" | head)"
  [[ ! -e $menu/Zorvanta ]] || Fail "$description: the Start-menu entry is left"
  ! wine reg query "$key" >/dev/null 2>&1 || Fail "$description: the uninstall key is left"
  ! wine reg query "$classes\\.zorvanta" >/dev/null 2>&1 || Fail "$description: .zorvanta is left registered"
  ! wine reg query "$classes\\Kelbrum.Zorvanta.Study" >/dev/null 2>&1 || Fail "$description: the study type is left"
  echo "  installed and removed cleanly"
}

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvanta'
CheckInstallation "all users" "$(Folder '%ProgramW6432%')/Zorvanta" \
  "$(Folder '%ProgramData%')/Microsoft/Windows/Start Menu/Programs" "HKLM\\$uninstall_key" 'HKLM\Software\Classes'
CheckInstallation "the current user" "$(Folder '%LOCALAPPDATA%')/Programs/Zorvanta" \
  "$(Folder '%APPDATA%')/Microsoft/Windows/Start Menu/Programs" "HKCU\\$uninstall_key" 'HKCU\Software\Classes' \
  /CurrentUser
