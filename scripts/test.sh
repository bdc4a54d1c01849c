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

# Each build is configured, built and tested by its presets (CMakePresets.json), which give
# every option a suite depends on, so that whatever an earlier configure left in the cache
# (scripts/example.sh builds build/ without tests) cannot switch tests off, and the tests'
# environment (offscreen Qt; the sanitizers' options).
run_suite() {  # run_suite PRESET DIR
  local preset=$1 dir=$2
  echo "== $dir: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  echo "== $dir: tests"
  # A build that holds no test is a failure, never a pass (the presets say so).
  ctest --preset "$preset" --parallel "$(nproc)"
}

run_suite linux build
run_suite linux-san build-san

# The Windows programs: cross-built with mingw-w64 into build-win/ and tested under Wine.
scripts/test_windows.sh
# pipdesk in a browser: built with emscripten into build-web/ and tested in headless chromium.
scripts/test_web.sh
echo "All tests passed in build/, build-san/, build-win/ and build-web/."
