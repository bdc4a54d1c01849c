#!/usr/bin/env bash
# pipdesk's start-up, whole process, from exec until its window has painted itself (and a
# clean exit), against the smallest Qt dialog program started the same way. Both run under
# Qt's offscreen platform with a probe that closes the window right after its first paint;
# the target is a ratio of 1.3 or less.
# Usage: bench/pipdesk_startup.sh [BUILD_DIR]     (default: build; a Release build is best)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${PIPDESK_BENCH_RUNS:-200}
pipdesk=$build/pipdesk_startup_probe
yardstick=$build/qtdialog_startup_probe

for program in "$pipdesk" "$yardstick"; do
  if [ ! -x "$program" ]; then
    echo "pipdesk_startup: no $program; build it first:" >&2
    echo "  cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build $build" >&2
    exit 1
  fi
done
command -v hyperfine >/dev/null || { echo "pipdesk_startup: hyperfine missing (scripts/deps.sh bench)" >&2; exit 1; }
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
[ "$build_type" = Release ] || echo "pipdesk_startup: note: $build is a '${build_type:-unknown}' build, not Release" >&2

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
hyperfine -N --warmup 20 --runs "$runs" --export-json "$work/startup.json" \
  -n pipdesk "$pipdesk" -n "minimal Qt dialog" "$yardstick"

python3 - "$work/startup.json" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
desk, base = results["pipdesk"], results["minimal Qt dialog"]
ratio = desk["median"] / base["median"]
print(f"\nmedian start-up: pipdesk {desk['median']*1000:.1f} ms, minimal Qt dialog "
      f"{base['median']*1000:.1f} ms, ratio {ratio:.2f} (target 1.30 or less): "
      f"{'met' if ratio <= 1.30 else 'NOT met'}")
sys.exit(0 if ratio <= 1.30 else 1)
PY
