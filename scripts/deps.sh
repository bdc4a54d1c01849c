#!/usr/bin/env bash
# Installs the Debian packages the project needs, and only those that are missing.
#   scripts/deps.sh            what building the two programs needs
#   scripts/deps.sh test       ... and what the tests need
#   scripts/deps.sh bench      ... and what the benchmarks need
#   scripts/deps.sh windows    ... and what cross-building and testing the Windows programs need
#   scripts/deps.sh web        ... and what building pipdesk for a browser and its browser tests need
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config qt6-base-dev fonts-dejavu-core)
for group in "$@"; do
  case "$group" in
    test) packages+=(libgtest-dev libgmock-dev dpkg-dev file desktop-file-utils appstream
                   appstream-compose lintian groff-base xvfb xauth xdotool x11-utils locales
                   clang-format openbox weston qt6-wayland dbus-daemon at-spi2-core python3
                   python3-gi gir1.2-atspi-2.0 orca) ;;
    bench) packages+=(libbenchmark-dev valgrind hyperfine rolldice time python3) ;;
    windows) packages+=(g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64
                      wine wine64 fonts-wine nsis zip libgtest-dev xvfb python3) ;;
    web) packages+=(emscripten nodejs node-acorn chromium chromium-driver python3-selenium python3
                  libgtest-dev firefox-esr webkit2gtk-driver xvfb openbox x11-utils git) ;;
    *) echo "deps.sh: unknown group '$group' (known: test, bench, windows, web)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The panel and window tests run once more under a German locale, which must be generated.
if [[ " $* " == *" test "* ]] && ! locale -a | grep -qix 'de_DE\.utf-\?8'; then
  echo "Generating the locale de_DE.UTF-8"
  "${sudo[@]}" localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi
