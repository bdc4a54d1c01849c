#!/usr/bin/env bash
# Installs what is needed, checks the formatting and the folder layering, then builds and runs
# every test twice: in a plain build (build/) and in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-san/); then the Windows programs in build-win/ under Wine
# (scripts/test_windows.sh); then pipdesk in a browser from build-web/ (scripts/test_web.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
bash scripts/check_format.sh
bash scripts/check_layers.sh
bash scripts/check_layers_test.sh

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Every option a suite depends on is given on each run, so that whatever an earlier configure
# left in the cache (scripts/example.sh builds build/ without tests) cannot switch tests off.
run_suite() {  # run_suite DIR [cmake options...]
  local dir=$1
  shift
  echo "== $dir: configure and build"
  cmake -S . -B "$dir" -G Ninja -DPIP_TESTS=ON -DPIP_BENCH=OFF -DPIP_DESK=ON -DPIPCAST_STATIC=ON \
    "$@" >/dev/null
  cmake --build "$dir" --parallel
  echo "== $dir: tests"
  # A build that holds no test is a failure, never a pass.
  ctest --test-dir "$dir" --no-tests=error --output-on-failure --timeout 300 --parallel "$(nproc)"
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIP_SANITIZE=OFF
run_suite build-san -DCMAKE_BUILD_TYPE=Debug -DPIP_SANITIZE=ON

# The Windows programs: cross-built with mingw-w64 into build-win/ and tested under Wine.
scripts/test_windows.sh
# pipdesk in a browser: built with emscripten into build-web/ and tested in headless chromium.
scripts/test_web.sh
echo "All tests passed in build/, build-san/, build-win/ and build-web/."
