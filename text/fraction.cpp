/*
 * Turns total / count into one integer, the number of units of the last decimal, and then peels
 * off its digits from the right into a scratch buffer. Rounding is finished before the first digit
 * is written, so no carry has to run through text. The digits are copied out in reverse behind the
 * padding.
 */
#include "text/fraction.h"

#include <algorithm>

namespace text {
namespace {

using u128 = unsigned __int128;

// |total| * 10^decimals / count in units of the last digit, rounded to nearest with halfway
// rounding up. The product stays below 2^64 * 10^18 < 2^124, so nothing overflows.
u128 RoundedUnits(uint64_t magnitude, uint64_t count, int decimals) {
  u128 scaled = magnitude;
  for (int i = 0; i < decimals; ++i) scaled *= 10;
  u128 units = scaled / count;
  // For 87 / 80 at 3 decimals, 87000 / 80 is 1087 with remainder 40, and 2 * 40 >= 80 lifts it to
  // 1088.
  if (2 * (scaled % count) >= count) ++units;
  return units;
}

}  // namespace

size_t FormatFraction(char* out, int64_t total, int64_t count, int width, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxFractionDecimals);
  // The magnitude in unsigned, so INT64_MIN has one.
  const uint64_t magnitude =
      total < 0 ? 0 - static_cast<uint64_t>(total) : static_cast<uint64_t>(total);
  u128 units = count > 0 ? RoundedUnits(magnitude, static_cast<uint64_t>(count), decimals) : 0;
  // Must be settled here, since the digit loops below use `units` up.
  const bool negative = total < 0 && units != 0;

  char reversed[kMaxFractionChars];
  size_t n = 0;
  for (int i = 0; i < decimals; ++i) {
    reversed[n++] = static_cast<char>('0' + static_cast<int>(units % 10));
    units /= 10;
  }
  if (decimals > 0) reversed[n++] = '.';
  // Runs at least once, so a value below one keeps its whole digit: 1 unit at 3 decimals is
  // "0.001".
  do {
    reversed[n++] = static_cast<char>('0' + static_cast<int>(units % 10));
    units /= 10;
  } while (units != 0);
  if (negative) reversed[n++] = '-';

  const size_t length = std::max(n, static_cast<size_t>(std::max(width, 0)));
  size_t pos = 0;
  for (; pos < length - n; ++pos) out[pos] = ' ';
  while (n > 0) out[pos++] = reversed[--n];
  return length;
}

void AppendFraction(std::string& out, int64_t total, int64_t count, int width, int decimals) {
  const size_t room = std::max(static_cast<size_t>(std::max(width, 0)), kMaxFractionChars);
  const size_t old = out.size();
  out.resize(old + room);
  out.resize(old + FormatFraction(out.data() + old, total, count, width, decimals));
}

}  // namespace text
