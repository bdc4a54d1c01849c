#!/usr/bin/env bash
# Cross-builds the Windows programs (pipcast.exe, pipdesk.exe), their tests, the installer and
# the zip with mingw-w64 into build-win/ and runs every test under Wine, in the build's own Wine
# prefix (build-win/wineprefix) on an X server of its own. Called by scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test windows

dir=build-win
echo "== $dir: configure and build (Windows, mingw-w64)"
cmake --preset windows >/dev/null
cmake --build --preset windows

# Fully static: nothing but the system's own DLLs may be imported.
for exe in "$dir"/pipcast.exe "$dir"/pipdesk.exe; do
  imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
  for dll in $imports; do
    case "$dll" in
      kernel32.dll | msvcrt.dll | user32.dll | gdi32.dll | comctl32.dll | advapi32.dll | shell32.dll) ;;
      *) echo "$exe imports $dll, which is not a system DLL" >&2; exit 1 ;;
    esac
  done
done

echo "== $dir: tests under Wine"
. scripts/wine_env.sh "$dir/wineprefix"
trap wine_stop EXIT
wine_display
wine_start
home_before=$(wine_home_snapshot)
# A build that holds no test is a failure, never a pass (the preset says so).
status=0
ctest --preset windows --parallel "$(nproc)" || status=$?
# No menu entry, icon or .menu file of ours outlives the run.
wine_home_check "$home_before" || status=1
exit "$status"
