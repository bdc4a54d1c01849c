#!/usr/bin/env bash
# pipdesk in a browser: writes the site into build-web/site/ (scripts/web_site.sh), builds the
# native tool that judges its rolls (build-web/host/roll_expect), and runs the browser tests in
# headless chromium on the site served from 127.0.0.1 (app/web/pipdesk_web_test.py).
#   scripts/test_web.sh [TEST_NAME...]   e.g. scripts/test_web.sh Keyboard
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh web
scripts/web_site.sh build-web/site
cmake --build build-web/host --target roll_expect --parallel "${PIP_JOBS:-2}"
echo "== build-web: browser tests"
# Debian's python3 with its selenium, whatever python3 comes first on the PATH.
/usr/bin/python3 app/web/pipdesk_web_test.py build-web/site build-web/host/roll_expect \
  panel/resource.h "$@"
