#!/usr/bin/env bash
# Installs what is needed, checks the formatting and the folder layering, then builds and runs
# every test twice: in a plain build (build/) and in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-san/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
bash scripts/check_format.sh
bash scripts/check_layers.sh

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_suite() {  # run_suite DIR [cmake options...]
  local dir=$1
  shift
  echo "== $dir: configure and build"
  cmake -S . -B "$dir" -G Ninja -DPIP_BENCH=OFF "$@" >/dev/null
  cmake --build "$dir" --parallel
  echo "== $dir: tests"
  ctest --test-dir "$dir" --output-on-failure --timeout 300 --parallel "$(nproc)"
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite build-san -DCMAKE_BUILD_TYPE=Debug -DPIP_SANITIZE=ON
echo "All tests passed in both builds."
