#!/usr/bin/env bash
# Cross-builds the Windows programs with mingw-w64 into build-win/ and runs their tests under
# Wine, in the build's own Wine prefix (build-win/wineprefix). Called by scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test windows

dir=build-win
echo "== $dir: configure and build (Windows, mingw-w64)"
cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DPIP_BENCH=OFF -DPIP_DESK=ON >/dev/null
cmake --build "$dir" --parallel

# Fully static: nothing but the system's own DLLs may be imported.
for exe in "$dir"/pipcast.exe; do
  imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
  for dll in $imports; do
    case "$dll" in
      kernel32.dll | msvcrt.dll | user32.dll | gdi32.dll | comctl32.dll | advapi32.dll | shell32.dll) ;;
      *) echo "$exe imports $dll, which is not a system DLL" >&2; exit 1 ;;
    esac
  done
done

echo "== $dir: tests under Wine"
# An X server of our own (Wine shows a console screen, and windows, only with a display).
xvfb_pid=
stop_all() {
  wine_stop
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
. scripts/wine_env.sh "$dir/wineprefix"
trap stop_all EXIT
display_file=$(mktemp)
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  sleep 0.05
done
DISPLAY=:$(head -n1 "$display_file")
export DISPLAY
rm -f "$display_file"
wine_start
ctest --test-dir "$dir" --output-on-failure --timeout 300 --parallel "$(nproc)"
