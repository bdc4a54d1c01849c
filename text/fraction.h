// "%W.Df"-style fixed point of an exact fraction total / count, worked out in integers and
// written without the locale: the mark is always ".". The last digit rounds to the nearest
// rendering, and a fraction exactly halfway rounds away from zero, judged on the fraction
// itself: 87 / 80 = 1.0875 gives " 1.088" at width 6 and 3 decimals, where printf of the
// nearest double gives " 1.087".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace text {

// Most decimals a rendering has; more are written as this many.
inline constexpr int kMaxFractionDecimals = 18;

// Room that FormatFraction needs at most beyond `width`: a sign, 19 whole digits, the point
// and the decimals.
inline constexpr size_t kMaxFractionChars = 40;

// Writes total / count right-aligned in at least `width` places with `decimals` decimals to
// `out` (no terminating zero) and returns the length; `out` must hold max(width,
// kMaxFractionChars) characters. A value that rounds to zero has no sign (-1 / 30000 at 4
// decimals is "0.0000"), and a count of 0 or less renders zero: there is nothing to average.
size_t FormatFraction(char* out, int64_t total, int64_t count, int width, int decimals);

// Appends the rendering of FormatFraction: AppendFraction(s, 167, 160, 10, 4) appends
// "    1.0438".
void AppendFraction(std::string& out, int64_t total, int64_t count, int width, int decimals);

}  // namespace text
