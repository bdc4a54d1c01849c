// Multiplier texts and the numbers they scale: how "007", "300" or a pasted "-4294967296"
// become a die size or a number of dice, without any overflow.
#pragma once

#include <cstdint>
#include <string_view>

namespace panel {

// The largest multiplier the panel accepts; a larger one is rewritten to "250".
inline constexpr int64_t kMultiplierLimit = 250;

// The multiplier a text stands for, by atoi rules but without any wrap: "007" -> 7, "" -> 0,
// "4294967296" -> 4294967296, "99999999999999999999" -> INT64_MAX, "-5" -> -5.
int64_t MultiplierValue(std::string_view text);

// True when a multiplier value must be rewritten to the limit: 251 and above.
inline bool AboveLimit(int64_t multiplier) {
  return multiplier > kMultiplierLimit;
}

// `caption` scaled by `multiplier`; a multiplier of 0 means none. The product saturates at the
// 64-bit limits instead of overflowing: Scaled(3, 20) is 60, Scaled(0, 20) is 20.
int64_t Scaled(int64_t multiplier, int64_t caption);

// The sides handed to the engine for a die size: the size itself within the 32-bit range, the
// nearest 32-bit value beyond it (which rolls the same faces, as the generator never reaches
// 32768 or more), and 1 for a size of 0, a one-sided die. DieSides(-6) is -6, which rolls 1..6.
int DieSides(int64_t size);

}  // namespace panel
