#!/usr/bin/env bash
# Builds the Debian package with CPack into a temporary directory and checks it:
#   deb_test.sh CPACK BUILD_DIR EXPECTED_FILES VERSION HOMEPAGE [CHECKS]
# CHECKS is the hardening the build gives, "all" (an optimised hardened build) or "no-fortify"
# (a Debug build, where the checked buffer functions need optimisation) or "none".
# The control fields name the package, version, section, home page and maintainer; every file
# lies under usr/ and the files are exactly those of EXPECTED_FILES; no program is fully static,
# and each brings a Depends on libc6, pipdesk one on Qt Widgets and the Qt platform plugins;
# lintian --pedantic finds no error and no warning and (with --display-info) no hardening tag;
# dpkg installs and removes it cleanly.
set -euo pipefail
cpack=$1 build=$2 expected=$3 version=$4 homepage=$5 hardening=${6:-all}
fail() { echo "deb_test: $*" >&2; exit 1; }

command -v dpkg-deb >/dev/null || { echo "deb_test: dpkg-deb is not installed, skipping"; exit 77; }
command -v dpkg-shlibdeps >/dev/null || { echo "deb_test: dpkg-shlibdeps (dpkg-dev) is not installed, skipping"; exit 77; }
command -v lintian >/dev/null || { echo "deb_test: lintian is not installed, skipping"; exit 77; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$build" && "$cpack" -G DEB -B "$tmp/out") >"$tmp/log" 2>&1 || {
  cat "$tmp/log" >&2
  fail "cpack failed"
}
arch=$(dpkg --print-architecture)
deb=$tmp/out/pipdice_${version}_$arch.deb
[ -f "$deb" ] || { ls "$tmp/out" >&2; fail "no pipdice_${version}_$arch.deb"; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = pipdice ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ "$(field Homepage)" = "$homepage" ] || fail "Homepage is '$(field Homepage)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)

# Contents: only under usr/, exactly the listed files, programs executable, data not.
dpkg-deb -c "$deb" >"$tmp/contents"
awk '{print $6}' "$tmp/contents" | grep -v -e '^\./$' -e '^\./usr/' && fail "files outside usr/"
awk '$1 !~ /^d/ {sub(/^\.\/usr\//, "", $6); print $6}' "$tmp/contents" | LC_ALL=C sort >"$tmp/actual"
LC_ALL=C sort "$expected" >"$tmp/expected"
diff -u "$tmp/expected" "$tmp/actual" || fail "packaged files differ from the list (- expected, + packaged)"
awk '$1 !~ /^d/ && $2 != "root/root" {print}' "$tmp/contents" | grep . && fail "files not owned by root"
while read -r mode _ _ _ _ path; do
  case $mode:$path in
    d*) [ "$mode" = drwxr-xr-x ] || fail "$path has mode $mode" ;;
    *:./usr/games/*) [ "$mode" = -rwxr-xr-x ] || fail "$path has mode $mode" ;;
    *) [ "$mode" = -rw-r--r-- ] || fail "$path has mode $mode" ;;
  esac
done <"$tmp/contents"

# Dependencies of the programs in the package.
dpkg-deb -x "$deb" "$tmp/root"
for program in "$tmp"/root/usr/games/*; do
  [ -e "$program" ] || continue
  readelf -d "$program" | grep -q NEEDED || fail "$(basename "$program") is fully static"
  grep -qw libc6 <<<"$depends" || fail "$(basename "$program") is dynamic but Depends lacks libc6: $depends"
done
if [ -e "$tmp/root/usr/games/pipdesk" ]; then
  for pkg in libqt6widgets6 qt6-qpa-plugins; do
    grep -qw "$pkg" <<<"$depends" || fail "Depends lacks $pkg: $depends"
  done
fi
# Debian's policy checker: the package is clean at its pedantic level.
status=0
lintian --pedantic --display-info --no-tag-display-limit "$deb" >"$tmp/lintian" 2>&1 || status=$?
grep -E '^[EW]: ' "$tmp/lintian" && fail "lintian --pedantic finds the faults above"
# The programs are built with Debian's hardening flags: no hardening tag, not even a note.
case $hardening in
  all) unhardened='hardening-' ;;
  no-fortify) unhardened='hardening-no-(relro|bindnow|pie)' ;;
  *) unhardened='^$' ;;
esac
grep -E "^[A-Z]: .*$unhardened" "$tmp/lintian" && fail "lintian finds the programs unhardened"
[ "$status" -eq 0 ] || { cat "$tmp/lintian" >&2; fail "lintian ended with status $status"; }

# dpkg installs the package into a private root and removes it again without a trace.
# (Dependencies and the icon and menu triggers belong to the real system and are not run.)
root=$tmp/dpkg-root
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
touch "$root/var/lib/dpkg/status"
dpkg_root=(dpkg --root="$root" --force-not-root --force-script-chrootless)
"${dpkg_root[@]}" --force-depends -i "$deb" >"$tmp/log" 2>&1 || { cat "$tmp/log" >&2; fail "dpkg -i failed"; }
(cd "$root/usr" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) | diff -u "$tmp/expected" - ||
  fail "dpkg installed other files than the list"
"${dpkg_root[@]}" -r pipdice >"$tmp/log" 2>&1 || { cat "$tmp/log" >&2; fail "dpkg -r failed"; }
left=$(cd "$root" && find . -mindepth 1 -not -path './var' -not -path './var/*')
[ -z "$left" ] || fail "removing the package left: $left"

echo "deb_test: $(basename "$deb") holds $(wc -l <"$tmp/actual") files; Depends: $depends"
