// "%Nd"-style integers: right-aligned in at least `width` places, a minus sign counted among
// them, never cut. Written into a caller's buffer so hot loops allocate nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace text {

// Room that FormatInt needs at most beyond `width`.
inline constexpr size_t kMaxIntChars = 20;

// Writes `value` as "%<width>d" would to `out` (no terminating zero) and returns the length.
// `out` must hold max(width, kMaxIntChars) characters. FormatInt(out, -1, 3) writes " -1".
size_t FormatInt(char* out, int64_t value, int width);

// Appends `value` formatted as by FormatInt: AppendInt(s, 5, 3) appends "  5".
void AppendInt(std::string& out, int64_t value, int width);

}  // namespace text
