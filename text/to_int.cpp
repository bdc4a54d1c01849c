/*
 * Reads integers from text under two overflow rules, wrapping at 32 bits or saturating at 64. Both
 * signed readers share one prefix step for white space and sign, then gather the magnitude in
 * unsigned arithmetic and apply the sign last.
 */
#include "text/to_int.h"

#include <limits>

namespace text {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// atoi's white space: blank, \t, \n, \v, \f, \r.
bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Skips white space and one sign; returns the index of the first digit candidate.
size_t SkipToDigits(std::string_view s, bool* negative) {
  size_t i = 0;
  while (i < s.size() && IsSpace(s[i])) ++i;
  *negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    *negative = s[i] == '-';
    ++i;
  }
  return i;
}

}  // namespace

int32_t DigitRunWrap(std::string_view s, size_t* consumed) {
  uint32_t value = 0;
  size_t i = 0;
  // Unsigned arithmetic wraps modulo 2^32 by definition, where a signed overflow would be
  // undefined.
  for (; i < s.size() && IsDigit(s[i]); ++i)
    value = value * 10u + static_cast<uint32_t>(s[i] - '0');
  if (consumed) *consumed = i;
  return static_cast<int32_t>(value);
}

int32_t AtoiWrap(std::string_view s) {
  bool negative = false;
  const size_t start = SkipToDigits(s, &negative);
  const auto magnitude = static_cast<uint32_t>(DigitRunWrap(s.substr(start)));
  // Negating in unsigned lets "-2147483648" reach INT32_MIN without a signed overflow.
  return static_cast<int32_t>(negative ? 0u - magnitude : magnitude);
}

int64_t AtoiSaturated(std::string_view s) {
  bool negative = false;
  size_t i = SkipToDigits(s, &negative);
  constexpr uint64_t kLimit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  uint64_t magnitude = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    const auto digit = static_cast<uint64_t>(s[i] - '0');
    // Tests before multiplying, so the product cannot overflow. After 922337203685477580 a 7 still
    // fits and gives INT64_MAX, while an 8 clamps; once at the limit, further digits leave it
    // there.
    magnitude = magnitude > (kLimit - digit) / 10 ? kLimit : magnitude * 10 + digit;
  }
  const auto value = static_cast<int64_t>(magnitude);
  // The magnitude is at most INT64_MAX, so the negation cannot overflow and the lowest result is
  // -INT64_MAX.
  return negative ? -value : value;
}

}  // namespace text
