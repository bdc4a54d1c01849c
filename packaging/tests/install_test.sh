#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what arrives there:
#   install_test.sh CMAKE BUILD_DIR EXPECTED_FILES APP_ID "ICON_SIZES"
# EXPECTED_FILES lists every file the prefix must hold, one relative path a line, sorted;
# nothing more may be installed. The installed pipcast must roll from its new place, the
# desktop entry and AppStream record must name the installed program, icons and entry, and
# appstreamcli compose (as a software centre's catalogue is built) must accept the tree.
set -euo pipefail
cmake=$1 build=$2 expected=$3 app_id=$4 icon_sizes=${5:-}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
fail() { echo "install_test: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >"$tmp/log" 2>&1 || {
  cat "$tmp/log" >&2
  fail "cmake --install failed"
}
(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort) >"$tmp/actual"
LC_ALL=C sort "$expected" >"$tmp/expected"
diff -u "$tmp/expected" "$tmp/actual" || fail "installed files differ from the list (- expected, + installed)"

for program in pipcast pipdesk; do
  if grep -qx "bin/$program" "$tmp/expected"; then
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
  fi
done

if [ -x "$prefix/bin/pipcast" ]; then
  out=$("$prefix/bin/pipcast" /D:6 /N:4) || fail "the installed pipcast exited with $?"
  grep -qx 'Rolling 4  Dice that are 6 sided' <<<"$out" || fail "the installed pipcast did not roll: $out"
fi

desktop=$prefix/share/applications/$app_id.desktop
if [ -f "$desktop" ]; then
  exec_name=$(sed -n 's/^Exec=//p' "$desktop")
  icon_name=$(sed -n 's/^Icon=//p' "$desktop")
  [ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name names no installed program"
  [ "$icon_name" = "$app_id" ] || fail "Icon=$icon_name is not named after $app_id"
  for n in ${icon_sizes//;/ }; do
    png=$prefix/share/icons/hicolor/${n}x$n/apps/$icon_name.png
    [ -f "$png" ] || fail "Icon=$icon_name has no ${n}x$n image"
    file "$png" | grep -q "PNG image data, $n x $n" || fail "$png is not a $n-pixel PNG"
  done
  svg=$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg
  file "$svg" | grep -q 'SVG' || fail "Icon=$icon_name has no scalable SVG"
  metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the AppStream record does not launch $app_id.desktop"
  grep -q "<binary>$exec_name</binary>" "$metainfo" || fail "the AppStream record does not provide $exec_name"
fi

# The catalogue a software centre builds from the tree: the component with its icon, no error.
if [ -f "$desktop" ] && [ -x /usr/libexec/appstreamcli-compose ]; then
  appstreamcli compose --no-net --no-color --prefix=/ --origin=pipdice --result-root="$tmp/compose" \
    "$prefix" >"$tmp/compose.log" 2>&1 || { cat "$tmp/compose.log" >&2; fail "appstreamcli compose failed"; }
  grep -qi -e '^E:' -e 'icon-not-found' "$tmp/compose.log" && { cat "$tmp/compose.log" >&2; fail "compose reports an error"; }
  catalogue=$(find "$tmp/compose" -name 'pipdice.xml.gz')
  [ -n "$catalogue" ] || { cat "$tmp/compose.log" >&2; fail "compose wrote no catalogue"; }
  zcat "$catalogue" | grep -q "<id>$app_id</id>" || fail "the catalogue lacks $app_id"
  zcat "$catalogue" | grep -q '<icon type="cached"' || fail "the catalogue has no icon for $app_id"
elif [ -f "$desktop" ]; then
  echo "install_test: appstreamcli compose is not installed (scripts/deps.sh test), not composing"
fi
echo "install_test: $(wc -l <"$tmp/actual") files installed as listed"
