#!/usr/bin/env bash
# Runs the worked examples of the Windows guide against the built pipcast.exe, in cmd under
# Wine (in the prefix that scripts/test_windows.sh prepares):
#   windows_examples_test.sh WINE BIN_DIR GUIDE
# BIN_DIR holds pipcast.exe; every example runs in one cmd batch, each from a folder of its
# own that holds a copy of pipcast.exe (as the install folder or the unpacked zip does), with
# BIN_DIR first on PATH. Three forms of example are read:
#   - a row "  pipcast ARGS    LINE" with, below it, more lines in LINE's column: the run
#     writes each LINE, in that order, as a whole line of its output;
#   - a cmd transcript, "C:\> COMMAND" lines with the lines below each: one cmd session, whose
#     standard output and error are exactly those lines (echo %ERRORLEVEL% shows a status);
#   - a PowerShell line "PS> COMMAND" with the lines below it. Wine has no PowerShell, so it is
#     checked as far as cmd can: the line must be made of pipcast runs with the same program
#     and switches as a row above (a row that runs) and of $LASTEXITCODE, with >$null as the
#     only redirection; it is then run as the cmd lines it stands for (>NUL, echo
#     %ERRORLEVEL%), whose output must be the lines below it. Any other PowerShell fails here:
#     add its cmd reading to this script first.
# A Windows guide whose examples drift from the program fails here.
set -uo pipefail
wine=$1 bin_dir=$(cd "$2" && pwd) guide=$3
: "${WINEPREFIX:?run by scripts/test_windows.sh, which sets up the Wine prefix}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0

winpath() { printf 'Z:%s' "$(tr / '\\' <<<"$1")"; }

# Output as compared: CR LF as LF, tabs expanded, trailing blanks dropped.
tidy() { tr -d '\r' | expand -t 8 | sed 's/[[:space:]]*$//'; }

fail() {
  echo "FAILED $*" >&2
  failed=1
}

# The examples, one record each: kind, where, the cmd lines (joined by LF) and the expected
# lines (joined by LF).
kinds=() wheres=() commands=() expects=()
rows=()  # "pipcast ARGS" of every row, for the PowerShell lines

add() {  # add KIND WHERE COMMANDS EXPECTED
  kinds+=("$1") wheres+=("$2") commands+=("$3") expects+=("$4")
}

# The cmd lines a PowerShell line stands for, on standard output; fails when there is none.
powershell_as_cmd() {  # powershell_as_cmd WHERE LINE
  local part run
  local -a parts
  IFS=';' read -ra parts <<<"$2"
  for part in "${parts[@]}"; do
    part=$(sed 's/^ *//; s/ *$//' <<<"$part")
    if [ "$part" = '$LASTEXITCODE' ]; then
      echo 'echo %ERRORLEVEL%'
      continue
    fi
    run=${part% >\$null}
    if ! [[ $run =~ ^pipcast(\ [^ \$\|\>\<\&\'\"\`]+)*$ ]]; then
      fail "$1: PowerShell '$part' has no cmd reading here"
      return 1
    fi
    if ! printf '%s\n' "${rows[@]}" | grep -qxF -- "$run"; then
      fail "$1: PowerShell '$part' runs '$run', which no row of the guide shows"
      return 1
    fi
    [ "$run" = "$part" ] && echo "$run" || echo "$run >NUL"
  done
}

# Reads the guide's examples into the records above.
read_guide() {
  local line number=0 kind= indent= where= command= expected=() ps_line=
  finish() {
    local joined
    joined=$(printf '%s\n' "${expected[@]}")
    case $kind in
      row) add row "$where" "$command" "$joined" ;;
      cmd) add transcript "$where" "$command" "$joined" ;;
      ps)
        if command=$(powershell_as_cmd "$where" "$ps_line"); then
          add transcript "$where" "$command" "$joined"
        else
          failed=1
        fi
        ;;
    esac
    kind=
    expected=()
  }
  while IFS= read -r line; do
    number=$((number + 1))
    if [[ $line =~ ^(\ *)C:\\\>\ (.*)$ ]]; then
      if [ "$kind" = cmd ] && [ "${#BASH_REMATCH[1]}" -eq "$indent" ]; then
        command+=$'\n'${BASH_REMATCH[2]}  # the same session goes on
      else
        finish
        kind=cmd indent=${#BASH_REMATCH[1]} command=${BASH_REMATCH[2]} where="dice.txt:$number"
      fi
    elif [[ $line =~ ^(\ *)PS\>\ (.*)$ ]]; then
      finish
      kind=ps indent=${#BASH_REMATCH[1]} ps_line=${BASH_REMATCH[2]} where="dice.txt:$number"
    elif [[ $line =~ ^(\ \ pipcast(\ [^ ]+)*\ \ +)([^ ].*)$ ]]; then
      finish
      kind=row indent=${#BASH_REMATCH[1]} where="dice.txt:$number"
      command=${line:2:$((indent - 2))}
      command=${command%"${command##*[! ]}"}
      rows+=("$command")
      expected=("${BASH_REMATCH[3]}")
    elif [ -n "$kind" ] && [ -n "$line" ] && [ "${line:0:$indent}" = "$(printf "%${indent}s" '')" ] &&
      { [ "$kind" != row ] || [ "${line:$indent:1}" != " " ]; }; then
      expected+=("${line:$indent}")
    else
      finish
    fi
  done
  finish
}

read_guide < <(tidy <"$guide")
[ "${#kinds[@]}" -gt 0 ] || { echo "FAILED: no example found in $guide" >&2; exit 1; }

# One batch for all: a marker line before each example, each in a new empty folder. Starting
# cmd under Wine costs far more than the examples do.
batch=$tmp/examples.cmd
{
  printf '@echo off\r\n'
  printf 'set "PATH=%s;%%PATH%%"\r\n' "$(winpath "$bin_dir")"
  printf 'cd /d "%s"\r\n' "$(winpath "$tmp")"
  for i in "${!kinds[@]}"; do
    printf 'md e%d\r\ncd e%d\r\ncopy "%s\\pipcast.exe" . >NUL\r\necho @@@ %d\r\n' "$i" "$i" \
      "$(winpath "$bin_dir")" "$i"
    while IFS= read -r command; do
      if [ "${kinds[i]}" = row ]; then command+=' 2>&1'; fi
      printf '%s\r\n' "$command"
    done <<<"${commands[i]}"
    printf 'cd ..\r\n'
  done
  printf 'echo @@@ end\r\n'
} >"$batch"
# Under load, Wine's cmd now and then does not find a program that is there and says it
# cannot recognise the command (one run in about twenty of the Windows suite): the batch is
# run again, up to three times in all, while that is what it says.
for _ in 1 2 3; do
  "$wine" cmd /c "$(winpath "$batch")" </dev/null 2>&1 | tidy >"$tmp/out"
  grep -qE "^Can't recognize '(pipcast|xn-4)[ '].* as an internal or external command" \
    "$tmp/out" || break
done

# The output of example `$1`: the lines between its marker and the next.
output_of() {
  awk -v me="@@@ $1" '$0 == me { on = 1; next } /^@@@ / { on = 0 } on' "$tmp/out"
}

grep -qx '@@@ end' "$tmp/out" || fail "the batch did not run to its end; cmd wrote:" "$(cat "$tmp/out")"
for i in "${!kinds[@]}"; do
  out=$(output_of "$i")
  if [ "${kinds[i]}" = row ]; then
    rest=$out
    while IFS= read -r want; do
      at=$(grep -nxF -- "$want" <<<"$rest" | head -1 | cut -d: -f1)
      if [ -z "$at" ]; then
        fail "${wheres[i]}: '${commands[i]}' does not write '$want' (in that order); it wrote:"
        printf '%s\n' "$out" >&2
        break
      fi
      rest=$(tail -n +"$((at + 1))" <<<"$rest")
    done <<<"${expects[i]}"
  elif [ "$out" != "${expects[i]}" ]; then
    fail "${wheres[i]}: cmd lines"
    sed "s/^/  /" <<<"${commands[i]}" >&2
    echo "wrote:" >&2
    printf '%s\n' "$out" >&2
    echo "where the guide says:" >&2
    printf '%s\n' "${expects[i]}" >&2
  fi
done
[ "$failed" -eq 0 ] && echo "windows_examples_test: ${#kinds[@]} examples ran in cmd as the guide says"
exit $failed
