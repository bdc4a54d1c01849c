#!/usr/bin/env bash
# pipdesk's start-up, whole process, from exec until its window has painted itself (and a
# clean exit), against the smallest Qt dialog program started the same way. Both run under
# Qt's offscreen platform with a probe that closes the window right after its first paint.
# Targets: a time ratio of 1.15 or less, and a peak memory (the largest resident set of the
# process, which ends right after its first paint) of no more than 1.15 times the yardstick's.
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
    echo "  cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPIP_BENCH=ON && cmake --build $build" >&2
    exit 1
  fi
done
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
[ "$build_type" = Release ] || echo "pipdesk_startup: note: $build is a '${build_type:-unknown}' build, not Release" >&2

export QT_QPA_PLATFORM=offscreen
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
  export XDG_RUNTIME_DIR
fi
# Runs alternate (pipdesk, yardstick, yardstick, pipdesk, ...) so that a slow spell of the
# machine falls on both alike; each run is timed from spawn to exit.
python3 - "$pipdesk" "$yardstick" "$runs" <<'PY'
import os, statistics, sys, time
desk, base, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
devnull = os.open(os.devnull, os.O_WRONLY)
actions = [(os.POSIX_SPAWN_DUP2, devnull, 1), (os.POSIX_SPAWN_DUP2, devnull, 2)]

def run(program):
    begin = time.perf_counter()
    pid = os.posix_spawn(program, [program], os.environ, file_actions=actions)
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - begin
    if status != 0:
        sys.exit(f"pipdesk_startup: {program} ended with status {status}")
    peaks[program].append(usage.ru_maxrss)  # kilobytes
    return elapsed

peaks = {desk: [], base: []}
for _ in range(10):  # warm the caches
    run(desk), run(base)
times = {desk: [], base: []}
peaks = {desk: [], base: []}
for i in range(runs):
    order = (desk, base) if i % 2 == 0 else (base, desk)
    for program in order:
        times[program].append(run(program))

def line(name, samples):
    ms = sorted(s * 1000 for s in samples)
    q1, q3 = ms[len(ms) // 4], ms[3 * len(ms) // 4]
    print(f"{name:18} median {statistics.median(ms):6.1f} ms  (quartiles {q1:.1f} .. {q3:.1f}, "
          f"{len(ms)} runs)")
    return statistics.median(ms)

def peak(name, samples):
    kb = sorted(samples)
    print(f"{name:18} peak memory median {statistics.median(kb) / 1024:5.1f} MB  "
          f"(range {kb[0] / 1024:.1f} .. {kb[-1] / 1024:.1f})")
    return statistics.median(kb)

TARGET = 1.15
desk_ms = line("pipdesk", times[desk])
base_ms = line("minimal Qt dialog", times[base])
ratio = desk_ms / base_ms
desk_kb = peak("pipdesk", peaks[desk])
base_kb = peak("minimal Qt dialog", peaks[base])
memory = desk_kb / base_kb
met = ratio <= TARGET and memory <= TARGET
print(f"time ratio {ratio:.2f}, memory ratio {memory:.2f} (target {TARGET:.2f} or less for each): "
      f"{'met' if met else 'NOT met'}")
sys.exit(0 if met else 1)
PY
