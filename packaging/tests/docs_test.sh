#!/usr/bin/env bash
# Checks the manual pages and the three guides made from packaging/dice.txt.in:
#   docs_test.sh MAN_DIR DICE_TXT WINDOWS_DICE_TXT WEB_DICE_TXT [PIPCAST]
# Each guide speaks of its own platform: the Windows one has CR LF line ends, its install
# folder, Start menu and uninstaller and no Linux path; the Linux one no Windows part; the
# page's one its start, offline start, home screen and starting again, and no program of a
# command line. Every guide and page says how the dice are drawn, with the figures.
# Every page (section 1 for a plain install, 6 for the package) renders without a warning and
# carries a date and its own section in its header. With PIPCAST given, the usage screen that the program
# really writes stands in dice.txt line for line, and its two limit messages stand in dice.txt
# and in pipcast.1, so the documents cannot drift from the program.
set -euo pipefail
man_dir=$1 dice_txt=$2 windows_txt=$3 web_txt=$4 pipcast=${5:-}
fail() { echo "docs_test: $*" >&2; exit 1; }

command -v groff >/dev/null || { echo "docs_test: groff is not installed, skipping"; exit 77; }
for page in "$man_dir"/*.[16]; do
  warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "$(basename "$page") renders with warnings: $warnings"
  section=${page##*.}
  grep -qE "^\.TH [A-Z]+ $section \"[0-9]{4}-[0-9]{2}-[0-9]{2}\" " "$page" ||
    fail "$(basename "$page") has no date or a wrong section: $(grep '^\.TH' "$page")"
done

# Each guide's own parts.
if grep -q $'[^\r]$' "$windows_txt"; then fail "the Windows guide has a line without CR LF"; fi
if grep -q $'\r' "$dice_txt"; then fail "the Linux guide has a CR"; fi
for want in "install folder" "Start menu" "uninstall" "%ERRORLEVEL%" "PowerShell"; do
  grep -qF -- "$want" "$windows_txt" || fail "the Windows guide does not speak of '$want'"
done
for linux_only in /usr/ "\$ " "'/?'" "#linux" "#windows" "#end"; do
  if grep -qF -- "$linux_only" "$windows_txt"; then fail "the Windows guide holds '$linux_only'"; fi
done
for windows_only in "Start menu" "C:\\" "%ERRORLEVEL%" "#linux" "#windows" "#end" "xn-4"; do
  if grep -qF -- "$windows_only" "$dice_txt"; then fail "the Linux guide holds '$windows_only'"; fi
done
for guide in "$dice_txt" "$windows_txt"; do
  for web_only in "Add to Home" "Start pipdesk again" "#web"; do
    if grep -qF -- "$web_only" "$guide"; then fail "$guide holds the page's '$web_only'"; fi
  done
done
if grep -q $'\r' "$web_txt"; then fail "the page's guide has a CR"; fi
for want in "Starting pipdesk..." "web server" "without a network" "Add to Home" \
  "Start pipdesk again" "Guide (F1)" "tap"; do
  grep -qF -- "$want" "$web_txt" || fail "the page's guide does not speak of '$want'"
done
for other in /usr/ "\$ " "C:\\" "pipcast" "Start menu" "title bar" "#web" "#end" "on the screen"; do
  if grep -qF -- "$other" "$web_txt"; then fail "the page's guide holds '$other'"; fi
done

# How the dice are drawn, with its figures, in every guide and manual page as a reader sees it.
for doc in "$dice_txt" "$windows_txt" "$web_txt" "$man_dir"/*.[16]; do
  case $doc in
    *.[16]) shown=$(groff -man -Tutf8 -P-cbou -rHY=0 -rLL=200n "$doc" 2>/dev/null) ;;
    *) shown=$(tr -d '\r' <"$doc") ;;
  esac
  shown=$(tr -s ' \n' '  ' <<<"$shown")
  for want in "15-bit value, a number from 0 to 32767" "adds one to the remainder" \
    "a difference of 1 in 5,461" "faces 1 to 2768 come up 4 times in 32768, the others 3" \
    "a third more often" "faces 1 to 7768 come up twice in 32768, the others once" \
    "twice as often as the rest" "not for stakes"; do
    grep -qF -- "$want" <<<"$shown" || fail "$(basename "$doc") does not say '$want'"
  done
done

[ -n "$pipcast" ] || { echo "docs_test: no pipcast built, checked the pages only"; exit 0; }

# The usage screen, indented by four blanks in dice.txt; trailing blanks do not count.
usage=$("$pipcast" </dev/null) && fail "pipcast without arguments exited with 0"
trimmed_doc=$(sed 's/[[:space:]]*$//' "$dice_txt")
while IFS= read -r line; do
  line=${line%"${line##*[![:space:]]}"}
  [ -z "$line" ] && continue
  grep -qxF -- "    $line" <<<"$trimmed_doc" || fail "dice.txt lacks the usage line '$line'"
done <<<"$usage"

# The limit messages: the line after the title of a run with one refused switch.
rendered=$(groff -man -Tutf8 -P-cbou "$man_dir/pipcast.1" 2>/dev/null)
for args in "/D:1 /N:1" "/N:0 /D:4"; do
  # shellcheck disable=SC2086
  message=$("$pipcast" $args | sed -n 5p)
  [ -n "$message" ] || fail "pipcast $args wrote no limit message"
  grep -qxF -- "  $message" "$dice_txt" || fail "dice.txt lacks the message '$message'"
  grep -qF -- "$message" <<<"$rendered" || fail "pipcast.1 lacks the message '$message'"
done
echo "docs_test: pages render cleanly, dice.txt and pipcast.1 match the program"
