#!/usr/bin/env bash
# Runs the worked examples of the guide and the manual pages against the built programs:
#   examples_test.sh BIN_DIR GUIDE MAN_PAGE...
# BIN_DIR holds pipcast (and pipdesk); each example runs in bash from an empty folder, with
# BIN_DIR first on PATH, no display and the C locale. Two forms of example are run:
#   - a row "  pipcast ARGS    LINE" with, below it, more lines in LINE's column: the run
#     writes each LINE, in that order, as a whole line of its output;
#   - a transcript "$ COMMAND" and the lines below it, up to an empty line or the next "$":
#     they are exactly what the command writes on standard output and standard error.
# The manual pages are read as man shows them (groff, plain ASCII). A guide whose examples drift
# from the programs fails here.
set -uo pipefail
bin_dir=$(cd "$1" && pwd) guide=$2
shift 2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0 ran=0

# Output as compared: tabs expanded, trailing blanks dropped.
tidy() { expand -t 8 | sed 's/[[:space:]]*$//'; }

run() {  # run COMMAND: its output (standard output and error) in $tmp/out
  rm -rf "$tmp/work" && mkdir "$tmp/work"
  (cd "$tmp/work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C \
    PATH="$bin_dir:$PATH" XDG_RUNTIME_DIR="$tmp" bash -c "$1" 2>&1) | tidy >"$tmp/out"
  ran=$((ran + 1))
}

check_row() {  # check_row WHERE COMMAND LINE...: each LINE in order in the output
  local where=$1 command=$2
  shift 2
  run "$command"
  local rest
  rest=$(cat "$tmp/out")
  for want in "$@"; do
    local at
    at=$(grep -nxF -- "$want" <<<"$rest" | head -1 | cut -d: -f1)
    if [ -z "$at" ]; then
      echo "FAILED $where: '$command' does not write '$want' (in that order); it wrote:" >&2
      cat "$tmp/out" >&2
      failed=1
      return
    fi
    rest=$(tail -n +"$((at + 1))" <<<"$rest")
  done
}

check_transcript() {  # check_transcript WHERE COMMAND EXPECTED: the whole output
  run "$2"
  if [ "$(cat "$tmp/out")" != "$3" ]; then
    echo "FAILED $where: '$2' wrote:" >&2
    cat "$tmp/out" >&2
    echo "where the example says:" >&2
    printf '%s\n' "$3" >&2
    failed=1
  fi
}

# Reads a document's examples from standard input and checks each.
check_document() {  # check_document NAME
  local name=$1 line number=0 kind= command= indent= where= expected=()
  finish() {
    case $kind in
      row) check_row "$where" "$command" "${expected[@]}" ;;
      transcript) check_transcript "$where" "$command" "$(printf '%s\n' "${expected[@]}")" ;;
    esac
    kind=
    expected=()
  }
  while IFS= read -r line; do
    number=$((number + 1))
    line=$(printf '%s' "$line" | tidy)
    if [[ $line =~ ^(\ *)\$\ (.*)$ ]]; then
      finish
      kind=transcript indent=${#BASH_REMATCH[1]} command=${BASH_REMATCH[2]}
      where="$name:$number"
    elif [[ $line =~ ^(\ \ (pipcast|pipdesk)(\ [^ ]+)*\ \ +)([^ ].*)$ ]]; then
      finish
      kind=row indent=${#BASH_REMATCH[1]} where="$name:$number"
      command=${line:2:$((indent - 2))}
      command=${command%"${command##*[! ]}"}
      expected=("${BASH_REMATCH[4]}")
    elif [ -n "$kind" ] && [ -n "$line" ] && [ "${line:0:$indent}" = "$(printf "%${indent}s" '')" ] &&
      { [ "$kind" = transcript ] || [ "${line:$indent:1}" != " " ]; }; then
      expected+=("${line:$indent}")
    else
      finish
    fi
  done
  finish
}

check_document "$(basename "$guide")" <"$guide"
for page in "$@"; do
  groff -man -Tascii -P-cbou "$page" 2>/dev/null | check_document "$(basename "$page")"
done
[ "$ran" -gt 0 ] || { echo "FAILED: no example found" >&2; exit 1; }
[ "$failed" -eq 0 ] && echo "examples_test: every example ran as the documents say"
exit $failed
