#!/usr/bin/env bash
# pipdesk in a browser, measured: writes the site into build-web/bench-site/ and runs
# bench/web_bench.py on it (transferred size; start-up, painted and usable, against a static page
# with the same 76 controls, loads interleaved and timed precisely; a 5000-dice roll from click
# to paint).
#   bench/web_bench.sh [LOADS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh web
scripts/web_site.sh build-web/bench-site >/dev/null
/usr/bin/python3 bench/web_bench.py build-web/bench-site "$@"
