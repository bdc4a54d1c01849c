#!/usr/bin/env bash
# pipdesk in a browser: writes the site into build-web/site/ (scripts/web_site.sh), builds the
# native tool that judges its rolls (build-host/roll_expect) and the window layer's contract
# test for the page (build-web/contract/), and runs the browser tests in headless chromium on
# pages served from 127.0.0.1 (app/web/pipdesk_web_test.py).
#   scripts/test_web.sh [TEST_NAME...]   e.g. scripts/test_web.sh Keyboard
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh web
scripts/web_site.sh build-web/site
# The rest of build-web/: the window layer's contract test for the page realisation, on a page
# of its own, and roll_expect, built for the build machine in the host tree (build-host/).
cmake --build --preset web --parallel "${PIP_JOBS:-2}"
roll_expect=$(sed -n 's/^PIP_HOST_DIR:PATH=//p' build-web/CMakeCache.txt)/roll_expect
mkdir -p build-web/contract
cp toolkit/web/web_site_test.html build-web/toolkit_web_test.js build-web/toolkit_web_test.wasm \
  build-web/contract/
export PIP_WEB_CONTRACT_DIR=$PWD/build-web/contract
echo "== build-web: browser tests"
# The browser keeps its profile, crash reports and caches in a home of the run's own, so that
# the run leaves the real home as it found it.
test_home=$(mktemp -d)
trap 'rm -rf "$test_home"' EXIT
# Debian's python3 with its selenium, whatever python3 comes first on the PATH.
HOME=$test_home XDG_CONFIG_HOME=$test_home/.config XDG_CACHE_HOME=$test_home/.cache \
  /usr/bin/python3 app/web/pipdesk_web_test.py build-web/site "$roll_expect" \
  panel/resource.h "$@"
