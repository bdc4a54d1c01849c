/*
 * Pins down the three text-to-integer readers with tables of inputs, mostly where they differ:
 * what may stand before the digits, and what happens past the 32-bit or 64-bit limit.
 */
#include "text/to_int.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// This reader takes no sign and no blank, so "-5" and " 5" give 0 with an empty run. Leading zeros
// count towards the run though not the value: 5000 zeros and "42" make 5002.
TEST(DigitRunWrap, ReadsOnlyTheLeadingRunAndWraps) {
  struct Case {
    std::string in;
    int32_t want;
    size_t run;
  } cases[] = {
      {"", 0, 0},
      {"6", 6, 1},
      {"007", 7, 3},
      {"12abc", 12, 2},
      {"-5", 0, 0},
      {" 5", 0, 0},
      {"10000", 10000, 5},
      {"2147483647", 2147483647, 10},
      {"2147483648", std::numeric_limits<int32_t>::min(), 10},
      {"4294967302", 6, 10},  // 2^32 + 6
      {"4294967296", 0, 10},
      {"18446744073709551622", 6, 20},  // 2^64 + 6: longer than any fixed field
      {std::string(5000, '0') + "42", 42, 5002},
  };
  for (const Case& c : cases) {
    // Starts at a value no case expects, so a run length that is never stored shows up.
    size_t run = 99;
    EXPECT_EQ(text::DigitRunWrap(c.in, &run), c.want) << c.in.substr(0, 30);
    EXPECT_EQ(run, c.run) << c.in.substr(0, 30);
  }
}

// One sign at most is taken and a digit must follow it directly, so "- 7" and "--7" both give 0.
TEST(AtoiWrap, FollowsAtoiRulesWithA32BitWrap) {
  struct Case {
    const char* in;
    int32_t want;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {"20", 20},
      {"  \t\n-12x", -12},
      {"+7", 7},
      {"- 7", 0},
      {"--7", 0},
      {"0", 0},
      {"100", 100},
      {"2147483648", std::numeric_limits<int32_t>::min()},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"4294967297", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(text::AtoiWrap(c.in), c.want) << c.in;
}

TEST(AtoiSaturated, NeverWrapsSoLargeTextsStayLarge) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  // The last input is split into two literals because a hex escape would otherwise swallow the
  // "12" after it. Its first byte is neither white space nor a digit, so the reading ends at once
  // with 0.
  struct Case {
    std::string in;
    int64_t want;
  } cases[] = {
      {"", 0},
      {"250", 250},
      {"251", 251},
      {"007", 7},
      {" -5", -5},
      {"2147483648", 2147483648LL},
      {"4294967296", 4294967296LL},
      {"9223372036854775807", kMax},
      {"9223372036854775808", kMax},
      {"99999999999999999999", kMax},
      {"-99999999999999999999", -kMax},
      {std::string(10000, '9'), kMax},
      {"\xff"
       "12",
       0},
  };
  for (const Case& c : cases) EXPECT_EQ(text::AtoiSaturated(c.in), c.want) << c.in.substr(0, 30);
}

}  // namespace
