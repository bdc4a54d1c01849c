#!/usr/bin/env bash
# nsis_test.sh SETUP_EXE ZIP STAGE_DIR, under Wine (scripts/test_windows.sh sets up the
# prefix): the installer puts pipcast.exe, pipdesk.exe and dice.txt under Program Files\Pipdice
# with a Start-menu entry and an uninstall entry; the installed pipcast.exe rolls; the
# uninstaller leaves nothing behind. The zip holds exactly the two programs and the guide.
set -euo pipefail
setup=$1 zip=$2 stage=$3
: "${WINEPREFIX:?run by scripts/test_windows.sh, which sets up the Wine prefix}"

fail() { echo "nsis_test: $*" >&2; exit 1; }

dir="$WINEPREFIX/drive_c/Program Files/Pipdice"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Pipdice"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pipdice'

# The zip: exactly the three files, byte for byte the staged ones.
python3 - "$zip" "$stage" <<'PY' || fail "the zip does not hold exactly pipcast.exe, pipdesk.exe, dice.txt"
import sys, zipfile, pathlib
z = zipfile.ZipFile(sys.argv[1])
names = sorted(z.namelist())
assert names == ["dice.txt", "pipcast.exe", "pipdesk.exe"], names
for n in names:
    assert z.read(n) == (pathlib.Path(sys.argv[2]) / n).read_bytes(), n
PY

[ ! -e "$dir" ] || fail "Program Files\\Pipdice exists before installing"
wine "$setup" /S '/D=C:\Program Files\Pipdice' || fail "the installer failed"
for f in pipcast.exe pipdesk.exe dice.txt uninstall.exe; do
  [ -f "$dir/$f" ] || fail "not installed: $f"
done
cmp -s "$dir/pipdesk.exe" "$stage/pipdesk.exe" || fail "the installed pipdesk.exe differs"
[ -f "$menu/Pipdesk.lnk" ] || fail "no Start-menu entry for Pipdesk"
wine reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "no uninstall entry"

out=$(wine 'C:\Program Files\Pipdice\pipcast.exe' /D:6 /N:3) || fail "installed pipcast.exe failed"
grep -q 'Rolling 3  Dice that are 6 sided' <<<"$out" || fail "installed pipcast.exe: $out"

# The uninstaller copies itself away and returns at once; wait for it to finish.
wine 'C:\Program Files\Pipdice\uninstall.exe' /S || fail "the uninstaller failed"
for _ in $(seq 1 300); do
  [ -e "$dir" ] || [ -e "$menu" ] || break
  sleep 0.1
done
[ ! -e "$dir" ] || fail "left behind: $(ls -A "$dir")"
[ ! -e "$menu" ] || fail "left behind: the Start-menu folder"
if wine reg query "$key" >/dev/null 2>&1; then fail "left behind: the uninstall entry"; fi
echo "nsis_test: installed, ran pipcast.exe, uninstalled, nothing left"
