#!/usr/bin/env bash
# Runs scripts/check_layers.sh on small fixture trees, one use each, and checks its verdict:
# every folder of toolkit/ is a realisation, a new one (toolkit/tui/) included, so the core
# using one, or one realisation using another, fails; a realisation on the core passes.
#   scripts/check_layers_test.sh        prints "check_layers_test: ok" or each wrong verdict
set -euo pipefail
cd "$(dirname "$0")/.."
checker=$PWD/scripts/check_layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# verdict FILE LINES: "ok" or "fails", as check_layers.sh gives it on a tree of the base
# headers, toolkit_qt's CMakeLists.txt and FILE holding LINES ("\n" parts them).
verdict() {
  local tree=$work/tree
  rm -rf "$tree"
  mkdir -p "$tree/scripts"
  cp "$checker" "$tree/scripts/"
  for header in toolkit/site.h toolkit/memory/memory_window.h toolkit/qt/qt_site.h \
    toolkit/web/web_site.h toolkit/tui/tui_site.h panel/roll_dlg.h; do
    mkdir -p "$tree/$(dirname "$header")"
    : >"$tree/$header"
  done
  echo 'add_library(toolkit_qt qt_site.cpp)' >"$tree/toolkit/qt/CMakeLists.txt"
  mkdir -p "$tree/$(dirname "$1")"
  printf '%b\n' "$2" >>"$tree/$1"
  (cd "$tree" && git init -q && git add -A) || return 1
  if bash "$tree/scripts/check_layers.sh" >/dev/null 2>&1; then echo ok; else echo fails; fi
}

failed=0
while IFS='|' read -r file line expected; do
  got=$(verdict "$file" "$line")
  if [ "$got" != "$expected" ]; then
    echo "check_layers_test: $file with '$line': $got, expected $expected" >&2
    failed=1
  fi
done <<'CASES'
toolkit/cdialog.cpp|#include "toolkit/tui/tui_site.h"|fails
toolkit/site.cpp|#include "toolkit/web/web_site.h"|fails
toolkit/tui/tui_site.cpp|#include "toolkit/qt/qt_site.h"|fails
toolkit/qt/qt_site.cpp|#include "toolkit/tui/tui_site.h"|fails
toolkit/tui/tui_site.cpp|#include "panel/roll_dlg.h"|fails
toolkit/tui/tui_site.cpp|#include "toolkit/site.h"|ok
toolkit/tui/ui/tui_keys.cpp|#include "toolkit/tui/tui_site.h"|ok
toolkit/cdialog_test.cpp|#include "toolkit/memory/memory_window.h"|ok
toolkit/tui/CMakeLists.txt|add_library(toolkit_tui tui_site.cpp)|ok
toolkit/tui/CMakeLists.txt|target_link_libraries(toolkit_tui PUBLIC toolkit_qt)\nadd_library(toolkit_tui x.cpp)|fails
CASES
[ "$failed" -eq 0 ] || exit 1
echo "check_layers_test: ok"
