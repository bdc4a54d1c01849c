#!/usr/bin/env bash
# pipdesk's roll of 5000 dice on its real Qt window, from the click of Roll 'em until the
# results box has painted the new text (Google Benchmark; the target is under 20 ms).
# Usage: bench/pipdesk_roll.sh [BUILD_DIR] [benchmark options...]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
bench=$build/pipdesk_bench
if [ ! -x "$bench" ]; then
  echo "pipdesk_roll: no $bench; build it first:" >&2
  echo "  cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPIP_BENCH=ON && cmake --build $build" >&2
  exit 1
fi
export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
  export XDG_RUNTIME_DIR
fi
"$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
