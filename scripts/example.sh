#!/usr/bin/env bash
# Installs what is needed, builds both programs into build/, and rolls four six-sided dice.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset example >/dev/null
cmake --build --preset example
build/pipcast /D:6 /N:4
