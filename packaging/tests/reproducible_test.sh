#!/usr/bin/env bash
# Two package builds of one tree are byte-identical:
#   reproducible_test.sh CPACK BUILD_DIR SOURCE_DIR VERSION [plain|sanitized]
# Without SOURCE_DATE_EPOCH the package is built twice, a second apart; the two .deb files are
# the same bytes, every time in them (the ar members and the file entries) is the last commit's
# time, the file list is sorted, and no file names the build or source folder. A sanitized
# build is no release: its checks name each source file by its full path for their reports,
# so there the folders are not looked for.
set -euo pipefail
cpack=$1 build=$(cd "$2" && pwd) source=$(cd "$3" && pwd) version=$4 kind=${5:-plain}
fail() { echo "reproducible_test: $*" >&2; exit 1; }
command -v dpkg-deb >/dev/null || { echo "reproducible_test: dpkg-deb is missing, skipping"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
unset SOURCE_DATE_EPOCH
deb=pipdice_${version}_$(dpkg --print-architecture).deb
for run in first second; do
  (cd "$build" && "$cpack" -G DEB -B "$tmp/$run") >"$tmp/log" 2>&1 || { cat "$tmp/log" >&2; fail "cpack failed"; }
  [ -f "$tmp/$run/$deb" ] || fail "no $deb"
  sleep 1
done
cmp "$tmp/first/$deb" "$tmp/second/$deb" || fail "two builds of the package differ"

mkdir "$tmp/ar" && (cd "$tmp/ar" && ar x "$tmp/first/$deb")
want=
if command -v git >/dev/null && want=$(git -C "$source" log -1 --format=%ct 2>/dev/null); then
  stamp=$(date -u -d "@$want" '+%Y-%m-%d %H:%M:%S')
  members=$(TZ=UTC ar tv "$tmp/first/$deb" | awk '{print $4, $5, $6, $7}' | sort -u)
  [ "$members" = "$(LC_ALL=C date -u -d "@$want" '+%b %-d %H:%M %Y')" ] ||
    fail "the package's members are dated '$members', not the last commit's ($stamp)"
  times=$(tar tvzf "$tmp/ar/data.tar.gz" --full-time --utc | awk '{print $4 " " $5}' | sort -u)
  [ "$times" = "$stamp" ] || fail "file times are '$times', not the last commit's ($stamp)"
fi
tar tzf "$tmp/ar/data.tar.gz" >"$tmp/list"
LC_ALL=C sort -c "$tmp/list" 2>/dev/null || fail "the package's file list is not sorted"
dpkg-deb -x "$tmp/first/$deb" "$tmp/root"
if [ "$kind" = plain ] && grep -rlF -e "$build" -e "$source" "$tmp/root" >"$tmp/named"; then
  fail "files name the build or source folder: $(cat "$tmp/named")"
fi
echo "reproducible_test: $deb is the same in two builds, dated $(date -u -d "@${want:-0}" +%F)"
