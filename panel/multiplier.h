// Multiplier texts and the numbers they scale: how "007", "300" or a pasted "-4294967296"
// become a die size or a number of dice, without any overflow.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace panel {

// The largest multiplier the panel accepts; a larger one is rewritten to "250".
inline constexpr int64_t kMultiplierLimit = 250;

// The multiplier a text stands for, by atoi rules but without any wrap: "007" -> 7, "" -> 0,
// "4294967296" -> 4294967296, "99999999999999999999" -> INT64_MAX, "-5" -> -5.
int64_t MultiplierValue(std::string_view text);

// True when a multiplier value must be rewritten to the limit: 251 and above, and any value
// beyond 32 bits, on either side: "-2147483648" is kept, "-2147483649" becomes "250".
inline bool AboveLimit(int64_t multiplier) {
  return multiplier > kMultiplierLimit || multiplier < std::numeric_limits<int32_t>::min();
}

// The multiplier a roll and the parameters line work with: the limit in place of a value
// above it, else the value itself. LimitedMultiplier(300) is 250, LimitedMultiplier(-3) -3.
inline int64_t LimitedMultiplier(int64_t multiplier) {
  return AboveLimit(multiplier) ? kMultiplierLimit : multiplier;
}

// `caption` scaled by `multiplier`; a multiplier of 0 means none. The product saturates at the
// 64-bit limits instead of overflowing: Scaled(3, 20) is 60, Scaled(0, 20) is 20.
int64_t Scaled(int64_t multiplier, int64_t caption);

// The number of dice a count stands for, as the parameters line names it and the roll throws
// it: the count itself, or none for a count of 0 or less. DiceCount(-3) is 0.
int64_t DiceCount(int64_t count);

// The sides of the dice a size stands for, as the parameters line names them and the roll
// throws them: a size of 0 or less is a one-sided die (DieSides(-18) is 1), and a size beyond
// 32 bits is the largest 32-bit value, which rolls the same faces, as the generator never
// reaches 32768.
int DieSides(int64_t size);

}  // namespace panel
