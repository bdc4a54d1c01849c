#!/usr/bin/env bash
# Installs the Debian packages the project needs, and only those that are missing.
#   scripts/deps.sh            what building the two programs needs
#   scripts/deps.sh test       ... and what the tests need
#   scripts/deps.sh bench      ... and what the benchmarks need
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config qt6-base-dev fonts-dejavu-core)
for group in "$@"; do
  case "$group" in
    test) packages+=(libgtest-dev libgmock-dev dpkg-dev file desktop-file-utils appstream groff-base
                   xvfb xauth xdotool x11-utils clang-format) ;;
    bench) packages+=(libbenchmark-dev valgrind hyperfine rolldice time python3) ;;
    *) echo "deps.sh: unknown group '$group' (known: test, bench)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
