#!/usr/bin/env bash
# nsis_test.sh SETUP_EXE ZIP STAGE_DIR ICON VERSION VENDOR HOLD_FILE_EXE RUN_COMMAND_EXE, under Wine (scripts/test_windows.sh sets up the prefix
# and the X server): the zip holds exactly the two programs and the guide; the installer
# carries pipdesk's icon and a version block (product, version, company);
#   - installs silently into a chosen folder, with a Start-menu entry and an uninstall entry
#     that names the folder and the size, and the installed pipcast.exe rolls;
#   - installs again into that same folder when no folder is given;
#   - with pipdesk.exe running from the folder, ends with status 2 and changes nothing, and the
#     uninstaller does the same; interactively it waits with Retry and Cancel;
#   - with the installed guide held open by another program, does the same;
#   - with pipcast.exe running, does the same;
#   - with pipcast.exe started after the installer's check of it and before the copy, the
#     copy asks again with Retry and Cancel, and Cancel ends with status 2, the entry not
#     written again;
#   - installs into a folder with blanks and letters beyond ASCII; the registered silent
#     uninstall command, run as a tool runs it, ends with the uninstall's own status (2 while
#     pipcast.exe runs, 0 once everything is gone);
#   - leaves a live install's entry alone when the uninstaller of another folder runs;
# and uninstalling with nothing running leaves nothing behind.
set -euo pipefail
setup=$1 zip=$2 stage=$3 icon=$4 version=$5 vendor=$6 hold_file=$7 run_command=$8
: "${WINEPREFIX:?run by scripts/test_windows.sh, which sets up the Wine prefix}"

fail() { echo "nsis_test: $*" >&2; exit 1; }

drive="$WINEPREFIX/drive_c"
win_dir='C:\Games\Pipdice'
dir="$drive/Games/Pipdice"
other_win_dir='C:\PipdiceCopy'  # no blank: Wine quotes such an argument, and /D= takes no quotes
other_dir="$drive/PipdiceCopy"
# Blanks and letters beyond ASCII: given to the installer through run_command, unquoted, as /D=
# must be.
odd_win_dir='C:\Program Files\Würfel und Spiele\Pipdice'
odd_dir="$drive/Program Files/Würfel und Spiele/Pipdice"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Pipdice"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pipdice'
installed=(pipcast.exe pipdesk.exe dice.txt uninstall.exe)
desk_pid=
hold_pid=
cast_pid=
fifo=
setup_pid=

cleanup() {
  if [ -n "$desk_pid" ]; then kill "$desk_pid" 2>/dev/null || true; fi
  if [ -n "$hold_pid" ]; then kill "$hold_pid" 2>/dev/null || true; fi
  if [ -n "$cast_pid" ]; then kill "$cast_pid" 2>/dev/null || true; fi
  if [ -n "$setup_pid" ]; then kill "$setup_pid" 2>/dev/null || true; fi
  if [ -n "$fifo" ]; then rm -rf "${fifo%/*}"; fi
  rm -rf "$dir" "$other_dir" "$menu" "$drive/Program Files/Würfel und Spiele"
  wine reg delete "$key" /f >/dev/null 2>&1 || true
}
trap cleanup EXIT

# Standard input as UTF-8: Wine's reg writes a pipe in the OEM code page (437 here).
as_utf8() {
  local text
  text=$(cat)
  if iconv -f UTF-8 -t UTF-8 <<<"$text" >/dev/null 2>&1; then
    printf '%s\n' "$text"
  else
    iconv -f CP437 -t UTF-8 <<<"$text"
  fi
}

# The value of NAME in the uninstall entry, or nothing.
entry() {
  wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | as_utf8 |
    sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

# Whether the entry's InstallLocation is WIN_DIR. One run on a busy machine found it otherwise
# right after an install (not seen again in many runs): the check asks again for up to 5 s,
# and a failure's message shows the whole entry.
entry_names() {  # entry_names WIN_DIR
  for _ in $(seq 1 50); do
    [ "$(entry InstallLocation)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# The whole uninstall entry, as one line, for a failure's message.
entry_dump() {
  wine reg query "$key" 2>&1 | tr -d '\r' | as_utf8 | tr -s ' \n' ' '
}

# The whole install in DIR: every file, the staged programs byte for byte, the menu entry.
whole_in() {
  local f
  for f in "${installed[@]}"; do
    [ -f "$1/$f" ] || fail "not installed in $1: $f"
  done
  cmp -s "$1/pipdesk.exe" "$stage/pipdesk.exe" || fail "the installed pipdesk.exe differs"
  [ -f "$menu/Pipdesk.lnk" ] || fail "no Start-menu entry for Pipdesk"
}

# The installed guide marked as an earlier install's, and whether it is still that one: a
# refused install must leave it as it is.
old_guide=$(date -d 2000-01-01 +%s)
mark_guide() { touch -d '2000-01-01' "$dir/dice.txt"; }
guide_kept() { [ "$(stat -c %Y "$dir/dice.txt")" = "$old_guide" ]; }

# Runs an uninstaller in place (NSIS's _?= form) so that its own status comes back; run plainly
# it copies itself away and returns at once.
uninstall_in_place() {  # uninstall_in_place WIN_DIR
  wine "$1\\uninstall.exe" /S "_?=$1"
}

# Runs the uninstall entry's QuietUninstallString as a tool does (the line as it stands, waiting
# for what it starts); its status.
registered_uninstall() {
  wine "$run_command" "$(entry QuietUninstallString)"
}

# Starts pipcast.exe from WIN_DIR writing a big roll into a pipe nobody reads: it runs until
# it is stopped (stop_pipcast).
start_pipcast() {  # start_pipcast WIN_DIR
  fifo=$(mktemp -d)/out
  mkfifo "$fifo"
  exec 7<>"$fifo"
  wine "$1\\pipcast.exe" /D:10000 /N:10000 >"$fifo" 2>/dev/null &
  cast_pid=$!
  for _ in $(seq 1 200); do
    grep -q 'pipcast.exe' "/proc/$cast_pid/maps" 2>/dev/null && break
    sleep 0.05
  done
  grep -q 'pipcast.exe' "/proc/$cast_pid/maps" 2>/dev/null || fail "pipcast.exe did not start"
}

stop_pipcast() {
  kill "$cast_pid"
  wait "$cast_pid" 2>/dev/null || true
  cast_pid=
  exec 7<&-
  rm -rf "${fifo%/*}"
  fifo=
}

# With HOLDER keeping the install in use, a silent install and an uninstall in place both end
# with status 2 and change nothing: the guide kept, every file there, the entry in place.
expect_refused() {  # expect_refused HOLDER
  local status=0
  wine "$setup" /S || status=$?
  [ "$status" -eq 2 ] || fail "install with $1: status $status, not 2"
  guide_kept || fail "install with $1 replaced dice.txt"
  status=0
  uninstall_in_place "$win_dir" || status=$?
  [ "$status" -eq 2 ] || fail "uninstall with $1: status $status, not 2"
  whole_in "$dir"
  status=0
  registered_uninstall || status=$?
  [ "$status" -eq 2 ] || fail "the registered silent uninstall with $1: status $status, not 2"
  whole_in "$dir"
  entry_names "$win_dir" || fail "the entry went with $1: $(entry_dump)"
}

close_pipdesk() {
  kill "$desk_pid"
  wait "$desk_pid" 2>/dev/null || true
  desk_pid=
}

# The installer run as a person runs it on the X server: Install on the folder page, then KEY
# on the message box that names the running program (Return: Retry, Escape: Cancel), after
# the command BEFORE_KEY when one is given, and Return on the last page, whose title must end
# in LAST_PAGE ("Completed", "Installation Aborted"). Its status.
interactive_install() {  # interactive_install KEY LAST_PAGE [BEFORE_KEY]
  local key=$1 last=$2 before=${3:-} setup_pid
  wine "$setup" >/dev/null 2>&1 &
  setup_pid=$!
  timeout 30 xdotool search --sync --onlyvisible --name "^Pipdice $version Setup: " >/dev/null ||
    fail "no installer window"
  sleep 0.5
  xdotool key Return
  timeout 30 xdotool search --sync --onlyvisible --name "^Pipdice $version Setup\$" >/dev/null ||
    fail "no message box naming the running program"
  sleep 0.5
  if [ -n "$before" ]; then "$before"; fi
  xdotool key "$key"
  timeout 30 xdotool search --sync --onlyvisible \
    --name "^Pipdice $version Setup: $last\$" >/dev/null ||
    fail "the installer did not come to its page '$last' after $key"
  sleep 0.5
  xdotool key Return
  wait "$setup_pid"
}

# The zip: exactly the three files, byte for byte the staged ones.
/usr/bin/python3 - "$zip" "$stage" <<'PY' || fail "the zip does not hold exactly pipcast.exe, pipdesk.exe, dice.txt"
import sys, zipfile, pathlib
z = zipfile.ZipFile(sys.argv[1])
names = sorted(z.namelist())
assert names == ["dice.txt", "pipcast.exe", "pipdesk.exe"], names
for n in names:
    assert z.read(n) == (pathlib.Path(sys.argv[2]) / n).read_bytes(), n
PY

# The installer's icon is pipdesk's (each picture of the .ico lies in it as it is), and its
# version block names the product, the version and the company.
/usr/bin/python3 - "$setup" "$icon" "$version" "$vendor" <<'PY' || fail "the installer lacks pipdesk's icon or its version block"
import struct, sys
exe = open(sys.argv[1], "rb").read()
ico = open(sys.argv[2], "rb").read()
count = struct.unpack_from("<H", ico, 4)[0]
for i in range(count):
    size, offset = struct.unpack_from("<II", ico, 6 + 16 * i + 8)
    assert ico[offset:offset + size] in exe, f"picture {i} of the icon"
for text in ("ProductName", "Pipdice", "ProductVersion", sys.argv[3], "CompanyName", sys.argv[4]):
    assert text.encode("utf-16-le") in exe, text
PY

# 1. A chosen folder, registered with its location and size.
[ ! -e "$dir" ] || fail "$win_dir exists before installing"
wine "$setup" /S "/D=$win_dir" || fail "the installer failed"
whole_in "$dir"
[ "$(entry InstallLocation)" = "$win_dir" ] || fail "InstallLocation is '$(entry InstallLocation)'"
size=$(($(entry EstimatedSize)))
[ "$size" -ge 100 ] && [ "$size" -le 100000 ] || fail "EstimatedSize is $size KiB"
out=$(wine "$win_dir\\pipcast.exe" /D:6 /N:3) || fail "installed pipcast.exe failed"
grep -q 'Rolling 3  Dice that are 6 sided' <<<"$out" || fail "installed pipcast.exe: $out"

# 2. Again with no folder given: the same folder, not Program Files.
wine "$setup" /S || fail "the second install failed"
whole_in "$dir"
[ ! -e "$drive/Program Files/Pipdice" ] || fail "the second install went to Program Files"

# 3. pipdesk.exe running from the folder: install and uninstall both refuse, status 2.
wine "$win_dir\\pipdesk.exe" >/dev/null 2>&1 &
desk_pid=$!
for _ in $(seq 1 200); do
  grep -q 'pipdesk.exe' "/proc/$desk_pid/maps" 2>/dev/null && break
  sleep 0.05
done
grep -q 'pipdesk.exe' "/proc/$desk_pid/maps" 2>/dev/null || fail "pipdesk.exe did not start"
mark_guide
expect_refused "pipdesk.exe running"

# 3b. Interactively the installer asks for pipdesk.exe to be closed, with Retry and Cancel:
# Cancel ends with status 2 and changes nothing; Retry after pipdesk.exe has ended installs.
status=0
interactive_install Escape "Installation Aborted" || status=$?
[ "$status" -eq 2 ] || fail "Cancel with pipdesk.exe running: status $status, not 2"
guide_kept || fail "Cancel replaced dice.txt"
interactive_install Return Completed close_pipdesk || fail "Retry after pipdesk.exe ended: status $?"
! guide_kept || fail "Retry installed nothing"
whole_in "$dir"

# 3c. The guide held open by another program: install and uninstall refuse, status 2, and
# nothing is replaced or removed; once it is let go, installing goes on.
mark_guide
wine "$hold_file" "$win_dir\\dice.txt" >"$drive/held" 2>&1 &
hold_pid=$!
for _ in $(seq 1 200); do
  grep -q held "$drive/held" 2>/dev/null && break
  sleep 0.05
done
grep -q held "$drive/held" || fail "hold_file did not hold dice.txt: $(cat "$drive/held")"
expect_refused "dice.txt held open"
kill "$hold_pid"
wait "$hold_pid" 2>/dev/null || true
hold_pid=
rm -f "$drive/held"
wine "$setup" /S || fail "install after dice.txt was let go: status $?"
! guide_kept || fail "dice.txt was not replaced"

# The ids of the visible windows captioned exactly "Pipdice VERSION Setup" (message boxes).
message_boxes() {
  xdotool search --onlyvisible --name "^Pipdice $version Setup\$" 2>/dev/null | sort
}

# Waits up to 30 s for a message box that is not one of the ids `$1`; its id.
new_message_box() {  # new_message_box OLD_IDS
  local id
  for _ in $(seq 1 300); do
    id=$(comm -13 <(printf '%s\n' "$1") <(message_boxes) | head -1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# 3d. pipcast.exe running from the folder: the same as pipdesk.exe.
mark_guide
start_pipcast "$win_dir"
expect_refused "pipcast.exe running"
stop_pipcast

# 3e. pipcast.exe started after the installer's check of it and before its copy. The guide
# held open stops the installer at its message box, after the check of pipcast.exe passed;
# pipcast.exe starts (it has no window to take the keys), the guide is let go, and Retry
# passes the guide's check. The copy cannot replace pipcast.exe: the installer asks again
# (a new message box), and Cancel stops it with status 2 before it writes the entry.
wine reg add "$key" /v DisplayName /d "an earlier install" /f >/dev/null
wine "$hold_file" "$win_dir\\dice.txt" >"$drive/held" 2>&1 &
hold_pid=$!
for _ in $(seq 1 200); do
  grep -q held "$drive/held" 2>/dev/null && break
  sleep 0.05
done
grep -q held "$drive/held" || fail "hold_file did not hold dice.txt: $(cat "$drive/held")"
wine "$setup" >/dev/null 2>&1 &
setup_pid=$!
timeout 30 xdotool search --sync --onlyvisible --name "^Pipdice $version Setup: " >/dev/null ||
  fail "no installer window"
sleep 0.5
xdotool key Return
held_box=$(new_message_box "") || fail "no message box naming the held guide"
start_pipcast "$win_dir"
kill "$hold_pid"
wait "$hold_pid" 2>/dev/null || true
hold_pid=
rm -f "$drive/held"
sleep 0.5
xdotool key Return
new_message_box "$held_box" >/dev/null ||
  fail "no message box after the copy failed to replace pipcast.exe"
sleep 0.5
xdotool key Escape
timeout 30 xdotool search --sync --onlyvisible \
  --name "^Pipdice $version Setup: Installation Aborted\$" >/dev/null ||
  fail "Cancel after the failed copy did not come to the page 'Installation Aborted'"
sleep 0.5
xdotool key Return
status=0
wait "$setup_pid" || status=$?
[ "$status" -eq 2 ] || fail "Cancel after the failed copy: status $status, not 2"
setup_pid=
[ "$(entry DisplayName)" = "an earlier install" ] ||
  fail "the installer went on after the failed copy and wrote the entry"
stop_pipcast
wine "$setup" /S || fail "install after pipcast.exe ended: status $?"
[ "$(entry DisplayName)" = "Pipdice $version" ] || fail "DisplayName is '$(entry DisplayName)'"

# 4. A second copy elsewhere takes the entry; the first folder's uninstaller leaves it.
wine "$setup" /S "/D=$other_win_dir" || fail "the install elsewhere failed"
whole_in "$other_dir"
entry_names "$other_win_dir" || fail "the entry does not name $other_win_dir: $(entry_dump)"
uninstall_in_place "$win_dir" || fail "the first folder's uninstaller failed"
[ ! -e "$dir/pipdesk.exe" ] || fail "the first folder's uninstaller left pipdesk.exe"
entry_names "$other_win_dir" || fail "another folder's uninstaller took the entry: $(entry_dump)"
whole_in "$other_dir"

# 4b. A folder with blanks and letters beyond ASCII; the registered silent uninstall ends
# with 2 while pipcast.exe runs from it, and with 0 once files, folder, menu and entry are gone.
setup_win="Z:$(realpath "$setup" | tr / '\\')"
wine "$run_command" "\"$setup_win\" /S /D=$odd_win_dir" || fail "the install into '$odd_win_dir' failed"
whole_in "$odd_dir"
entry_names "$odd_win_dir" || fail "the entry does not name $odd_win_dir: $(entry_dump)"
out=$(wine "$odd_win_dir\\pipcast.exe" /D:6 /N:2) || fail "pipcast.exe in '$odd_win_dir' failed"
grep -q 'Rolling 2  Dice that are 6 sided' <<<"$out" || fail "pipcast.exe in '$odd_win_dir': $out"
start_pipcast "$odd_win_dir"
status=0
registered_uninstall || status=$?
[ "$status" -eq 2 ] || fail "the registered silent uninstall with pipcast.exe running: status $status"
whole_in "$odd_dir"
stop_pipcast
registered_uninstall || fail "the registered silent uninstall failed: status $?"
[ ! -e "$odd_dir" ] || fail "left behind in '$odd_win_dir': $(ls -A "$odd_dir")"
[ ! -e "$menu" ] || fail "left behind: the Start-menu folder"
if wine reg query "$key" >/dev/null 2>&1; then fail "left behind: the uninstall entry"; fi

# 5. Nothing running: the plain uninstaller removes files, folder, menu and entry.
wine "$other_win_dir\\uninstall.exe" /S || fail "the uninstaller failed"
for _ in $(seq 1 300); do
  [ -e "$other_dir" ] || [ -e "$menu" ] || break
  sleep 0.1
done
[ ! -e "$other_dir" ] || fail "left behind: $(ls -A "$other_dir")"
[ ! -e "$menu" ] || fail "left behind: the Start-menu folder"
if wine reg query "$key" >/dev/null 2>&1; then fail "left behind: the uninstall entry"; fi
echo "nsis_test: chosen folder, same folder again, refused while running or the guide is held" \
  "open, entry kept by an orphan's uninstaller, an odd folder, the registered command's status," \
  "nothing left"
