#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted with the project's .clang-format; prints the
# differences and fails otherwise. `git ls-files -- '*.cpp' '*.h' | xargs clang-format -i`
# formats them.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "format: ok"
