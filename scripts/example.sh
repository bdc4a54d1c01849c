#!/usr/bin/env bash
# Installs what is needed, builds both programs into build/, and rolls four six-sided dice.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPIP_TESTS=OFF -DPIP_BENCH=OFF >/dev/null
cmake --build build --parallel
build/pipcast /D:6 /N:4
