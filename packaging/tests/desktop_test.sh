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
echo "desktop_test: both files valid"
