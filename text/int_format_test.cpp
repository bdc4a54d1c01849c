/*
 * Compares the integer rendering with snprintf over signs, widths and the 32-bit and 64-bit
 * limits, and checks that appending leaves earlier text alone.
 */
#include "text/int_format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

namespace {

TEST(FormatInt, MatchesPercentDForEveryWidthAndSign) {
  const int64_t values[] = {0,
                            1,
                            -1,
                            5,
                            42,
                            -42,
                            123,
                            10000,
                            -10000,
                            99999,
                            std::numeric_limits<int32_t>::max(),
                            std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int64_t>::max(),
                            std::numeric_limits<int64_t>::min()};
  // Widths 0 and 1 are shorter than most of the values, which must then come out uncut; 25 is more
  // than the 20 characters a number can take, so the width alone sets the room needed.
  for (int width : {0, 1, 3, 6, 10, 25}) {
    for (int64_t v : values) {
      char want[64];
      std::snprintf(want, sizeof want, "%*lld", width, static_cast<long long>(v));
      std::string got;
      text::AppendInt(got, v, width);
      EXPECT_EQ(got, want) << v << " width " << width;
    }
  }
}

TEST(FormatInt, AppendsWithoutDisturbingWhatIsThere) {
  std::string s = "a";
  // Two calls in a row show that the second starts right where the first ended, with no spare room
  // left between them.
  text::AppendInt(s, 4, 3);
  text::AppendInt(s, -1, 3);
  EXPECT_EQ(s, "a  4 -1");
}

}  // namespace
