#!/usr/bin/env bash
# Whole-process cost of pipcast's largest roll (ten thousand 10000-sided dice):
#   1. wall time with hyperfine, against cat of a file holding the same number of bytes and
#      against Debian's rolldice rolling the same dice;
#   2. instructions with callgrind, total and outside dice::WaitTicks (the seed's spin on the
#      millisecond clock, which only waits for the clock to tick).
# Usage: bench/pipcast_bench.sh [BUILD_DIR]     (default: build; configure it as Release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
pipcast=$build/pipcast
rolldice=/usr/games/rolldice
runs=${PIPCAST_BENCH_RUNS:-500}

if [ ! -x "$pipcast" ]; then
  echo "pipcast_bench: no $pipcast; build it first:" >&2
  echo "  cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build $build" >&2
  exit 1
fi
for tool in hyperfine valgrind callgrind_annotate "$rolldice"; do
  command -v "$tool" >/dev/null || { echo "pipcast_bench: $tool missing (scripts/deps.sh bench)" >&2; exit 1; }
done
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
[ "$build_type" = Release ] || echo "pipcast_bench: note: $build is a '${build_type:-unknown}' build, not Release" >&2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$pipcast" /D:10000 /N:10000 >"$work/roll.txt"
echo "== wall time ($(wc -c <"$work/roll.txt") bytes of output, $runs runs each)"
hyperfine -N --warmup 50 --runs "$runs" --output=null \
  "$pipcast /D:10000 /N:10000" \
  "cat $work/roll.txt" \
  "$rolldice -s 10000d10000"

echo
echo "== instructions (valgrind --tool=callgrind $pipcast /D:10000 /N:10000)"
valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
  "$pipcast" /D:10000 /N:10000 >/dev/null 2>"$work/callgrind.log"
total=$(callgrind_annotate "$work/callgrind.out" |
  awk '/PROGRAM TOTALS/ && !n++ { gsub(",", "", $1); print $1 }')
spin=$(callgrind_annotate --inclusive=yes --threshold=100 "$work/callgrind.out" |
  awk '/dice::WaitTicks/ && !n++ { gsub(",", "", $1); print $1 }')
spin=${spin:-0}
echo "total:                 $total"
echo "in WaitTicks:          $spin"
echo "outside WaitTicks:     $((total - spin))   (target: fewer than 3000000)"
