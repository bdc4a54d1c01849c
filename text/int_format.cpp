/*
 * Writes an integer's digits backwards into a small scratch buffer, then copies them out in order
 * behind the padding, and can append the result to a string.
 */
#include "text/int_format.h"

#include <algorithm>

namespace text {

size_t FormatInt(char* out, int64_t value, int width) {
  char digits[kMaxIntChars];
  size_t n = 0;
  // Work on the magnitude in unsigned so INT64_MIN has one.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  // Runs at least once, so 0 is written as "0" and not as nothing.
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) digits[n++] = '-';
  const size_t total = std::max(n, static_cast<size_t>(std::max(width, 0)));
  size_t pos = 0;
  for (; pos < total - n; ++pos) out[pos] = ' ';
  while (n > 0) out[pos++] = digits[--n];
  return total;
}

void AppendInt(std::string& out, int64_t value, int width) {
  const size_t room = std::max(static_cast<size_t>(std::max(width, 0)), kMaxIntChars);
  const size_t old = out.size();
  // Grows to the most FormatInt may need, then shrinks to the length it returns, so the digits go
  // straight into the string.
  out.resize(old + room);
  out.resize(old + FormatInt(out.data() + old, value, width));
}

}  // namespace text
