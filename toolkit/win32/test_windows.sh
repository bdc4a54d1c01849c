#!/usr/bin/env bash
# toolkit/win32/test_windows.sh [BUILD_DIR]: configures and builds the Windows programs, their
# tests and packages in BUILD_DIR (default build-win) with the mingw-w64 toolchain, then runs
# the tests labelled win32 under Wine. For scripts/test.sh to call after the Linux suites.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-win}
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel "${PIP_JOBS:-6}" --target pipcast pipdesk toolkit_win32_test windows_packages
toolkit/win32/run_wine_tests.sh "$build"
