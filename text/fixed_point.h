// "%W.Df"-style fixed point in which a value lying exactly halfway between two renderings
// rounds away from zero: FormatFixed(2.0625, 6, 3) is " 2.063", FormatFixed(-0.125, 0, 2) is
// "-0.13". Every other value rounds to the nearest rendering, as printf does. Infinities and
// NaN print as printf prints them ("inf", "-nan").
#pragma once

#include <cstddef>
#include <string>

namespace text {

// Decimals the tie rule supports; more decimals fall back to printf's own rounding.
inline constexpr int kMaxTieDecimals = 9;

// Writes the rendering into `out` (at most `cap` - 1 characters and a terminating zero) and
// returns its full length, as snprintf does.
size_t FormatFixed(char* out, size_t cap, double value, int width, int decimals);

// The same rendering as a string.
std::string FormatFixed(double value, int width, int decimals);

// Appends the rendering to `out`.
void AppendFixed(std::string& out, double value, int width, int decimals);

}  // namespace text
