#!/usr/bin/env bash
# bench/pipdesk_win_startup.sh [ROUNDS] [BUILD_DIR]: pipdesk.exe's start-up to its first paint
# under Wine against two dialog programs started the same way, interleaved, ROUNDS starts each
# (default 30): min_dialog.exe (a template with one button) and template_dialog.exe
# (pipdesk's own 76-control template with a dialog procedure that does nothing). Prints the
# median, quartiles and range of each and the ratios of the medians. Then the cost of a
# control: button_dialog_N.exe (N push buttons, N = 1, 25, 50, 75, the same window and font)
# started the same way, their medians and the least-squares milliseconds per button.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-30}
build=${2:-build-win}
cmake -S . -B "$build" -DPIP_BENCH=ON >/dev/null
cmake --build "$build" --parallel 6 --target pipdesk min_dialog template_dialog \
  button_dialog_1 button_dialog_25 button_dialog_50 button_dialog_75 win32_startup_probe >/dev/null
caption=$(sed -n 's/.*constexpr std::string_view kTitle = "\(.*\)";/\1/p' panel/roll_template.cpp)
notice=$(sed -n 's/.*kMakerNotice = "\(.*\)";/\1/p' text/notice.h)
out=$(mktemp)
buttons=$(mktemp)
. scripts/wine_env.sh "$build/wineprefix"
trap 'wine_stop; rm -f "$out" "$buttons"' EXIT
wine_display
wine_start
"$WINE" "$build/win32_startup_probe.exe" 1 \
  "$PWD/$build/min_dialog.exe" "Minimal dialog" "$PWD/$build/min_dialog.exe" "Minimal dialog" \
  >/dev/null  # warm-up: the prefix and the page cache
"$WINE" "$build/win32_startup_probe.exe" "$rounds" \
  "$PWD/$build/pipdesk.exe" "$caption$notice" "$PWD/$build/min_dialog.exe" "Minimal dialog" \
  "$PWD/$build/template_dialog.exe" "$caption$notice" | tr -d '\r' >"$out"
"$WINE" "$build/win32_startup_probe.exe" "$rounds" \
  "$PWD/$build/button_dialog_1.exe" "Button dialog" "$PWD/$build/button_dialog_25.exe" "Button dialog" \
  "$PWD/$build/button_dialog_50.exe" "Button dialog" "$PWD/$build/button_dialog_75.exe" "Button dialog" |
  tr -d '\r' >"$buttons"
python3 - "$out" "$buttons" <<'PY'
import statistics, sys
runs = {"A": [], "B": [], "C": []}
for line in open(sys.argv[1]):
    kind, ms = line.split()
    runs[kind].append(float(ms))
def show(name, xs):
    q = statistics.quantiles(xs, n=4)
    print(f"{name:12s} median {statistics.median(xs):7.1f} ms  quartiles {q[0]:.1f}..{q[2]:.1f}"
          f"  range {min(xs):.1f}..{max(xs):.1f}  (n={len(xs)})")
show("pipdesk.exe", runs["A"])
show("min_dialog", runs["B"])
show("template_dlg", runs["C"])
for ref, name in (("B", "min_dialog"), ("C", "template_dialog")):
    ratio = statistics.median(runs["A"]) / statistics.median(runs[ref])
    print(f"ratio of medians pipdesk/{name}: {ratio:.3f}")
counts = {"A": 1, "B": 25, "C": 50, "D": 75}
by_count = {n: [] for n in counts.values()}
for line in open(sys.argv[2]):
    kind, ms = line.split()
    by_count[counts[kind]].append(float(ms))
points = [(n, statistics.median(xs)) for n, xs in by_count.items()]
for n, ms in points:
    print(f"{n:2d} buttons   median {ms:7.1f} ms")
mean_n = statistics.mean(n for n, _ in points)
mean_ms = statistics.mean(ms for _, ms in points)
slope = sum((n - mean_n) * (ms - mean_ms) for n, ms in points) / sum(
    (n - mean_n) ** 2 for n, _ in points)
print(f"each further button: {slope:.2f} ms")
PY
