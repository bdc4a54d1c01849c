#!/usr/bin/env bash
# Checks that the folders form a one-way stack: every #include "folder/..." of a tracked C++ file,
# every target_link_libraries line of a CMakeLists.txt, every $<TARGET_OBJECTS:...> it compiles
# into a target and every source file a CMakeLists.txt compiles points to the file's own folder
# or to a folder lower in the stack. Folders on the same level (console and app) use neither
# each other, so no circle can form either. bench/ stands on everything, packaging/ included
# (a benchmark dialog carries pipdesk's resources). Inside toolkit/ every folder is a
# realisation of the window layer (memory/, qt/, win32/, web/ and any new one): each stands on
# the core (the files directly in toolkit/) and not on another, and the core's production files
# use no realisation (its tests run on the memory one).
#   scripts/check_layers.sh        prints each offending line and fails, or prints "layers: ok"
set -euo pipefail
cd "$(dirname "$0")/.."

# The stack, bottom first: a folder may use only folders with a smaller level.
level() {
  case "$1" in
    engine | text | process) echo 0 ;;
    toolkit) echo 10 ;;
    toolkit/*) echo 11 ;;  # every folder of toolkit/ is a realisation
    panel) echo 20 ;;
    console | app) echo 30 ;;
    packaging) echo 40 ;;
    bench) echo 50 ;;
    *) echo "" ;;
  esac
}

# The folder a path belongs to: toolkit's realisations count as folders of their own
# ("toolkit/tui/tui_site.h" is toolkit/tui's, "toolkit/site.h" the core's).
unit_of() {
  case "$1" in
    toolkit/*/*) echo "${1%%/*}/$(cut -d/ -f2 <<<"$1")" ;;
    */*) echo "${1%%/*}" ;;
    *) echo "" ;;
  esac
}

bad=0
report() {  # report FILE:LINE TEXT REASON
  echo "check_layers: $1: $2  ($3)" >&2
  bad=1
}

allowed() {  # allowed FROM TO FILE: 0 when the use is downward or within one folder
  local from=$1 to=$2 file=$3 lf lt
  [ "$from" = "$to" ] && return 0
  lf=$(level "$from")
  lt=$(level "$to")
  [ -n "$lf" ] && [ -n "$lt" ] || return 1
  # The toolkit core's tests run on the memory realisation.
  if [ "$from" = toolkit ] && [ "$to" = toolkit/memory ] && [[ $file == *_test* ]]; then
    return 0
  fi
  [ "$lt" -lt "$lf" ]
}

# 1. Includes.
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  text=${rest#*:}
  target=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' <<<"$text")
  [[ $target == */* ]] || continue
  from=$(unit_of "$file")
  to=$(unit_of "$target")
  [ -n "$(level "$to")" ] || continue  # not one of our folders
  allowed "$from" "$to" "$file" || report "$file:$line" "$text" "$from uses $to"
done < <(git ls-files -- '*.h' '*.cpp' | xargs grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' || true)

# 2. Library links: the folder that defines each target, then each link line against it.
# A target named through a variable with a fixed part, add_library(${program}_resources ...),
# stands for every name of that shape (pipcast_resources, pipdesk_resources).
declare -A home home_shape
while IFS= read -r hit; do
  file=${hit%%:*}
  name=$(sed -n 's/.*add_\(library\|executable\)(\([A-Za-z0-9_${}]*\).*/\2/p' <<<"${hit#*:}")
  if [[ $name == *'${'* ]]; then
    # A name that is only a variable (a helper function's ${name}) stands for no shape.
    if [ -n "$(sed 's/\${[A-Za-z0-9_]*}//g' <<<"$name")" ]; then
      home_shape[$(sed 's/\${[A-Za-z0-9_]*}/[A-Za-z0-9_]+/g' <<<"$name")]=$(unit_of "$file")
    fi
  elif [ -n "$name" ]; then
    home[$name]=$(unit_of "$file")
  fi
done < <(git ls-files -- '*CMakeLists.txt' | xargs grep -n 'add_\(library\|executable\)(' || true)

home_of() {  # home_of TARGET: the folder that defines it, or nothing
  local shape
  if [ -n "${home[$1]:-}" ]; then
    echo "${home[$1]}"
    return
  fi
  for shape in "${!home_shape[@]}"; do
    if [[ $1 =~ ^${shape}$ ]]; then
      echo "${home_shape[$shape]}"
      return
    fi
  done
}
while IFS= read -r hit; do
  file=${hit%%:*}
  from=$(unit_of "$file")
  kind=$file
  [[ ${hit#*:*:} == *LIBS* ]] && kind=${file}_test  # pip_test(... LIBS ...): a test's links
  for word in $(sed 's/.*target_link_libraries(\|.*LIBS\|)//g' <<<"${hit#*:*:}"); do
    to=$(home_of "$word")
    [ -n "$to" ] || continue
    allowed "$from" "$to" "$kind" || report "${hit%:*}" "links $word" "$from uses $to"
  done
done < <(git ls-files -- '*CMakeLists.txt' | xargs grep -n 'target_link_libraries(\|LIBS ' || true)

# A grep -n hit of a CMake file, "FILE:LINE:TEXT", into $file, $line and $text, the text
# without its comment.
split_cmake_hit() {
  file=${1%%:*}
  local rest=${1#*:}
  line=${rest%%:*}
  text=${rest#*:}
  text=${text%%#*}
}

# 3. Object libraries compiled into another target: each $<TARGET_OBJECTS:name> against the
# folder that defines `name`, e.g. bench's template_dialog carrying packaging's
# pipdesk_resources.
while IFS= read -r hit; do
  split_cmake_hit "$hit"
  from=$(unit_of "$file")
  for word in $(grep -oE '\$<TARGET_OBJECTS:[A-Za-z0-9_]+>' <<<"$text" | sed 's/.*://; s/>$//' || true); do
    to=$(home_of "$word")
    [ -n "$to" ] || continue
    allowed "$from" "$to" "$file" || report "$file:$line" "compiles the objects of $word" "$from uses $to"
  done
done < <(git ls-files -- '*CMakeLists.txt' '*.cmake' | xargs grep -n 'TARGET_OBJECTS:' || true)

# 4. Source files named in a CMakeLists.txt: what its targets and custom commands compile,
# e.g. a tool built by a compiler call that lists ${PROJECT_SOURCE_DIR}/packaging/wingen_main.cpp,
# or a set() of folder/file.cpp paths turned into full paths later. Each path is taken from the
# project's root when it starts with the source-dir variable or names no file beside the
# CMakeLists.txt, else from the CMakeLists.txt's own folder.
while IFS= read -r hit; do
  split_cmake_hit "$hit"
  base=$(dirname "$file")
  for word in $(grep -oE '[A-Za-z0-9_${}./-]+\.(cpp|h|rc)\b' <<<"$text" || true); do
    path=$word
    case "$path" in
      '${PROJECT_SOURCE_DIR}/'* | '${CMAKE_SOURCE_DIR}/'*) path=${path#*\}/} ;;
      '${'*) continue ;;  # a build-tree file
      *) [ -e "$base/$path" ] && path=$base/$path ;;
    esac
    [ -e "$path" ] || continue
    from=$(unit_of "$file")
    to=$(unit_of "$path")
    [ -n "$(level "$to")" ] || continue
    allowed "$from" "$to" "$path" || report "$file:$line" "compiles $word" "$from uses $to"
  done
done < <(git ls-files -- '*CMakeLists.txt' '*.cmake' | xargs grep -nE '\.(cpp|h|rc)\b' || true)

[ "$bad" -eq 0 ] || exit 1
echo "layers: ok"
