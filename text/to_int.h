// Text to integer, the way both programs read numbers.
#pragma once

#include <cstdint>
#include <string_view>

namespace text {

// Reads the run of decimal digits at the start of `s`, in 32-bit arithmetic that wraps, read
// back as signed: "12abc" -> 12, "" -> 0, "4294967302" (2^32 + 6) -> 6. `consumed`, when given,
// receives the length of the run. Runs of any length are safe.
int32_t DigitRunWrap(std::string_view s, size_t* consumed = nullptr);

// atoi rules with a defined wrap: leading white space, an optional sign, then digits up to
// the first other character; no digits gives 0. " -12x" -> -12, "2147483648" -> INT32_MIN.
int32_t AtoiWrap(std::string_view s);

// atoi rules without any wrap: the value saturates at the 64-bit limits, so a long digit run
// is simply very large. "99999999999999999999" -> INT64_MAX, "-5" -> -5, "abc" -> 0.
int64_t AtoiSaturated(std::string_view s);

}  // namespace text
