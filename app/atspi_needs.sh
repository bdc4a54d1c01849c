# What the tests over the accessibility bus need, sourced by them: $python, Debian's python3
# (which has the accessibility bindings); skip WHAT, which ends the test as skipped (status 77,
# as ctest is told) with what is missing; and need_atspi, which skips unless the accessibility
# bus and its Python bindings are there.
python=/usr/bin/python3
skip() {
  echo "skipped: $1 is missing (scripts/deps.sh test installs it)"
  exit 77
}
need_atspi() {
  [ -x /usr/libexec/at-spi-bus-launcher ] || skip "the accessibility bus (at-spi2-core)"
  "$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
    2>/dev/null || skip "the accessibility bindings (python3-gi, gir1.2-atspi-2.0)"
}
