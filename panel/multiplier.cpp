/*
 * Turns multiplier texts and scaled numbers into values in range, clamping at a limit where a
 * result would otherwise wrap.
 */
#include "panel/multiplier.h"

#include <limits>

#include "text/to_int.h"

namespace panel {

int64_t MultiplierValue(std::string_view text) {
  return text::AtoiSaturated(text);
}

int64_t Scaled(int64_t multiplier, int64_t caption) {
  if (multiplier == 0) return caption;
  int64_t product = 0;
  if (!__builtin_mul_overflow(multiplier, caption, &product)) return product;
  // After an overflow neither factor is 0, so the signs alone tell the direction: INT64_MIN times
  // -1 has equal signs and gives INT64_MAX.
  const bool negative = (multiplier < 0) != (caption < 0);
  return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

int64_t DiceCount(int64_t count) {
  return count > 0 ? count : 0;
}

int DieSides(int64_t size) {
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  if (size <= 0) return 1;
  if (size > kMax) return static_cast<int>(kMax);
  return static_cast<int>(size);
}

}  // namespace panel
