#!/usr/bin/env bash
# pipdesk in a browser: writes the site into build-web/site/ (scripts/web_site.sh), builds the
# native tool that judges its rolls (build-host/roll_expect) and the window layer's contract
# test for the page (build-web/contract/), writes two later sites from copies of the tree (a
# changed guide; a changed program too), and runs the browser tests (app/web/pipdesk_web_test.py)
# in each engine: Chromium, Firefox and WebKit, on pages served from 127.0.0.1.
#   scripts/test_web.sh [TEST_NAME...]          e.g. scripts/test_web.sh Keyboard
#   PIP_WEB_ENGINES="firefox" scripts/test_web.sh   only the engines named
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${PIP_JOBS:-2}
scripts/deps.sh web
scripts/web_site.sh build-web/site
# The rest of build-web/: the window layer's contract test for the page realisation, on a page
# of its own, and roll_expect, built for the build machine in the host tree (build-host/).
cmake --build --preset web --parallel "$jobs"
roll_expect=$(sed -n 's/^PIP_HOST_DIR:PATH=//p' build-web/CMakeCache.txt)/roll_expect
mkdir -p build-web/contract
cp toolkit/web/web_site_test.html build-web/toolkit_web_test.js build-web/toolkit_web_test.wasm \
  build-web/contract/

# Later sites, written by the site command from a copy of the tree: first with a line added to
# the guide, then with a program that has a function more as well. Files that are the same
# keep their times, so that the copy's builds only redo what changed.
echo "== build-web/redeploy: two later sites"
tree=build-web/redeploy/tree
mkdir -p "$tree"
rm -f "$tree/packaging/dice.txt.in" "$tree/app/web/web_main.cpp"  # changed below on every run
git ls-files -z --cached --others --exclude-standard | grep -zv '^build' |
  xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
  xargs -0 cp --parents -p -u -t "$tree"
touch "$tree/packaging/dice.txt.in" "$tree/app/web/web_main.cpp"
printf '\nThis guide came with a later site.\n' >>"$tree/packaging/dice.txt.in"
(cd "$tree" && PIP_JOBS=$jobs scripts/web_site.sh "$root/build-web/redeploy/guide" >/dev/null)
printf '\n// A later program: one function more.\nextern "C" EMSCRIPTEN_KEEPALIVE int %s() { return 1; }\n' \
  pip_redeployed >>"$tree/app/web/web_main.cpp"
(cd "$tree" && PIP_JOBS=$jobs scripts/web_site.sh "$root/build-web/redeploy/program" >/dev/null)
export PIP_WEB_REDEPLOY=$root/build-web/redeploy/guide:$root/build-web/redeploy/program
export PIP_WEB_CONTRACT_DIR=$root/build-web/contract

# puppeteer-core (which drives Firefox) from npm, as app/web/package-lock.json pins it; npm's
# cache stays in the build folder, and no browser is downloaded.
node_dir=build-web/node
if ! cmp -s app/web/package-lock.json "$node_dir/package-lock.json" || [ ! -d "$node_dir/node_modules" ]; then
  echo "== build-web/node: puppeteer-core from npm"
  mkdir -p "$node_dir"
  cp app/web/package.json app/web/package-lock.json "$node_dir/"
  (cd "$node_dir" && npm_config_cache=$root/build-web/npm-cache PUPPETEER_SKIP_DOWNLOAD=1 \
    npm ci --no-audit --no-fund --loglevel=error)
fi
export PIP_NODE_MODULES=$root/$node_dir/node_modules

# The browsers keep their profiles, crash reports and caches in a home of the run's own, so
# that the run leaves the real home as it found it.
test_home=$(mktemp -d)
trap 'rm -rf "$test_home"' EXIT
failed=()
for engine in ${PIP_WEB_ENGINES:-chromium firefox webkit}; do
  echo "== build-web: browser tests in $engine"
  # Debian's python3 with its selenium, whatever python3 comes first on the PATH.
  if ! HOME=$test_home XDG_CONFIG_HOME=$test_home/.config XDG_CACHE_HOME=$test_home/.cache \
    /usr/bin/python3 app/web/pipdesk_web_test.py "$engine" build-web/site \
    "$roll_expect" panel/resource.h "$@"; then
    failed+=("$engine")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Browser tests failed in: ${failed[*]}" >&2
  exit 1
fi
