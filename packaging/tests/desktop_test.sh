#!/usr/bin/env bash
# Validates pipdesk's generated desktop entry and AppStream record, offline:
#   desktop_test.sh DESKTOP_FILE METAINFO_FILE
# Exits with 77 (skipped) when a validator is not installed (scripts/deps.sh test adds them).
set -euo pipefail
desktop=$1 metainfo=$2
fail() { echo "desktop_test: $*" >&2; exit 1; }

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "desktop_test: $tool is not installed, skipping"; exit 77; }
done

desktop-file-validate "$desktop" || fail "desktop-file-validate refused $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refused $metainfo"

# The record's id, its launchable and the two file names agree.
id=$(basename "$metainfo" .metainfo.xml)
grep -q "<id>$id</id>" "$metainfo" || fail "the AppStream id is not $id"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
  fail "the AppStream record does not launch $(basename "$desktop")"
[ "$(basename "$desktop" .desktop)" = "$id" ] || fail "the desktop entry is not named $id.desktop"
# The release entry says what it brings; the screenshots are named at a fixed revision (a
# commit id or a release tag), never a moving branch head.
grep -q '<release version="[^"]*" date="[^"]*">' "$metainfo" && grep -q '<li>' "$metainfo" ||
  fail "the release entry has no description of what it brings"
images=$(sed -n 's|.*<image[^>]*>\(.*\)</image>.*|\1|p' "$metainfo")
[ -n "$images" ] || fail "the AppStream record shows no screenshot"
while read -r image; do
  [[ $image =~ /raw/([0-9a-f]{40}|v[0-9.]+)/docs/ ]] ||
    fail "the screenshot $image is not named at a fixed revision"
done <<<"$images"
echo "desktop_test: both files valid"
