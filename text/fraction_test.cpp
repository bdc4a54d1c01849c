/*
 * Checks the exact-fraction rendering in three ways: tables of known halves and near halves, a
 * long-division model that shares no code with the formatter, and snprintf where the fraction is
 * not halfway. The model covers windows of totals and the 64-bit extremes, where a double could
 * not serve as the reference. Both renderings take the same four arguments and return a string, so
 * a sweep compares them directly.
 */
#include "text/fraction.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

namespace {

// Starts from an empty string, so the result is the rendering alone, padding included.
std::string Fraction(int64_t total, int64_t count, int width, int decimals) {
  std::string s;
  text::AppendFraction(s, total, count, width, decimals);
  return s;
}

// A second, independent rendering: schoolbook long division one digit at a time into a string,
// then the remainder decides the last digit and a carry runs back through the nines.
std::string LongDivision(int64_t total, int64_t count, int width, int decimals) {
  // Negating in unsigned gives INT64_MIN its magnitude of 2^63. `count` must be positive here: the
  // model divides by it and has no rule for zero or less.
  const uint64_t m = total < 0 ? 0 - static_cast<uint64_t>(total) : static_cast<uint64_t>(total);
  const auto c = static_cast<uint64_t>(count);
  std::string digits = std::to_string(m / c);
  const size_t whole = digits.size();
  // 128 bits wide because the remainder can be close to 2^63, and ten times that no longer fits in
  // 64 bits.
  unsigned __int128 rest = m % c;
  for (int i = 0; i < decimals; ++i) {
    rest *= 10;
    digits += static_cast<char>('0' + static_cast<int>(rest / c));
    rest %= c;
  }
  // The digits carry no point yet, so the number of whole digits is tracked apart. 19999 / 2000 at
  // 3 decimals gives "9999" with remainder 1000, a half; the carry turns it into "0000", then
  // "10000", and with two whole digits it reads "10.000".
  size_t carried_whole = whole;
  if (2 * rest >= c) {  // at or past the half: away from zero
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
      ++carried_whole;
    } else {
      ++digits[i - 1];
    }
  }
  // Looked at after the carry, so -1 / 2000 at 3 decimals keeps its sign as "-0.001" while -1 /
  // 30000 at 4 loses it.
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  std::string s = (total < 0 && !zero ? "-" : "") + digits.substr(0, carried_whole);
  if (decimals > 0) s += "." + digits.substr(carried_whole);
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), ' ');
  return s;
}

TEST(FormatFraction, ExactHalvesRoundAwayFromZero) {
  struct Case {
    int64_t total, count;
    int width, decimals;
    const char* want;
  };
  // Each fraction here lies exactly halfway at the decimals given, whether or not a double could
  // hold it.
  const Case cases[] = {
      {87, 80, 6, 3, " 1.088"},             // 1.0875: the nearest double lies below it
      {46778115, 10000, 6, 3, "4677.812"},  // 4677.8115, also below as a double
      {167, 160, 10, 4, "    1.0438"},      // 1.04375
      {-167, 160, 10, 4, "   -1.0438"},
      {33, 16, 6, 3, " 2.063"},  // 2.0625, a tie in binary too
      {97, 32, 10, 4, "    3.0313"},
      {-97, 32, 10, 4, "   -3.0313"},
      {1, 2000, 6, 3, " 0.001"},  // 0.0005
      {-1, 2000, 6, 3, "-0.001"},
      {-1, 20000, 10, 4, "   -0.0001"},
      {1, 20000, 0, 4, "0.0001"},
      {19999, 2000, 6, 3, "10.000"},  // 9.9995: the carry runs through every nine
      {-199999, 20000, 0, 4, "-10.0000"},
      {5, 2, 0, 0, "3"},
      {-5, 2, 0, 0, "-3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Fraction(c.total, c.count, c.width, c.decimals), c.want)
        << c.total << "/" << c.count << " %" << c.width << "." << c.decimals;
}

// One unit either side of a half must be enough to decide: 1.0874 goes down to 1.087 and 1.0876 up
// to 1.088. 86 / 80 is 1.075 exactly and needs no rounding.
TEST(FormatFraction, NearHalvesRoundToTheNearerSide) {
  EXPECT_EQ(Fraction(86, 80, 6, 3), " 1.075");
  EXPECT_EQ(Fraction(10874, 10000, 6, 3), " 1.087");
  EXPECT_EQ(Fraction(10876, 10000, 6, 3), " 1.088");
  EXPECT_EQ(Fraction(108749999, 100000000, 6, 3), " 1.087");
  EXPECT_EQ(Fraction(-1043749, 1000000, 10, 4), "   -1.0437");
  EXPECT_EQ(Fraction(-1043751, 1000000, 10, 4), "   -1.0438");
  EXPECT_EQ(Fraction(1, 3, 6, 3), " 0.333");
  EXPECT_EQ(Fraction(2, 3, 6, 3), " 0.667");
}

// The sign depends on the rounded digits, not on the total: -0.00004 at 4 decimals becomes a plain
// zero, while -0.00005 is a half, rounds away to one unit and keeps its minus.
TEST(FormatFraction, AValueThatRoundsToZeroHasNoSign) {
  EXPECT_EQ(Fraction(-1, 30000, 10, 4), "    0.0000");
  EXPECT_EQ(Fraction(-4, 100000, 10, 4), "    0.0000");
  EXPECT_EQ(Fraction(-5, 100000, 10, 4), "   -0.0001");
  EXPECT_EQ(Fraction(0, 7, 6, 3), " 0.000");
  EXPECT_EQ(Fraction(-1, 3, 0, 0), "0");
}

TEST(FormatFraction, NoCountRendersZero) {
  // Negative counts take the same path as 0, down to INT64_MIN, and the sign of the total is
  // dropped as well.
  for (int64_t count : {int64_t{0}, int64_t{-1}, std::numeric_limits<int64_t>::min()})
    EXPECT_EQ(Fraction(-3, count, 10, 4), "    0.0000") << count;
}

// Every total in a window around zero and around large values, over counts with factors 2 and 5
// (which have exact halves) and counts without, against the long-division model.
TEST(FormatFraction, AgreesWithLongDivision) {
  const int64_t counts[] = {1,
                            2,
                            3,
                            5,
                            7,
                            8,
                            16,
                            32,
                            80,
                            125,
                            160,
                            625,
                            2000,
                            3125,
                            5000,
                            9999,
                            10000,
                            20000,
                            65536,
                            78125,
                            100000,
                            1000003,
                            int64_t{1} << 40};
  // 46778115 over 10000 is the half 4677.8115, and beyond 2^53 a double can no longer hold every
  // integer, so rounding by way of a double would show there.
  const int64_t centres[] = {0, 46778115, -46778115, int64_t{1} << 53, -(int64_t{1} << 53)};
  for (int64_t count : counts) {
    for (int64_t centre : centres) {
      for (int64_t total = centre - 1000; total <= centre + 1000; ++total) {
        for (int decimals : {0, 3, 4}) {
          const int width = decimals == 3 ? 6 : 10;
          // ASSERT stops at the first mismatch, so one fault does not print a line for each of the
          // many combinations.
          ASSERT_EQ(Fraction(total, count, width, decimals),
                    LongDivision(total, count, width, decimals))
              << total << "/" << count << " %" << width << "." << decimals;
        }
      }
    }
  }
}

TEST(FormatFraction, ExtremesAndManyDecimals) {
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  const int64_t totals[] = {kMin, kMin + 1, kMax, kMax - 1, -1, 1};
  // Counts next to INT64_MAX give the largest remainders, which would overflow 64 bits when
  // doubled or scaled by ten.
  const int64_t counts[] = {1, 2, 3, 10, kMax, kMax - 1, int64_t{5} << 50};
  for (int64_t total : totals)
    for (int64_t count : counts)
      for (int decimals : {0, 1, 9, 17, 18}) {
        const std::string s = Fraction(total, count, 0, decimals);
        EXPECT_EQ(s, LongDivision(total, count, 0, decimals)) << total << "/" << count;
        // Width is 0, so the length is the number's own. The longest is INT64_MIN over 1 at 18
        // decimals: a sign, 19 digits, the point and 18 decimals, 39 characters.
        EXPECT_LE(s.size(), text::kMaxFractionChars);
      }
  // Decimals outside the range are clamped: 40 is written as 18, and -1 as 0, which makes 3.5 a
  // half that rounds to 4.
  EXPECT_EQ(Fraction(1, 3, 0, 40), Fraction(1, 3, 0, 18));
  EXPECT_EQ(Fraction(7, 2, 0, -1), "4");
}

// Away from a half the rendering is the one printf gives for the nearest double, so means that
// are not halfway print as they always have.
TEST(FormatFraction, MeansThatAreNotHalfwayMatchPrintf) {
  for (int64_t count : {7, 16, 80, 160, 999, 5000, 10000}) {
    for (int64_t total = -30000; total <= 30000; total += 7) {
      for (int decimals : {3, 4}) {
        const int width = decimals == 3 ? 6 : 10;
        int64_t scale = decimals == 3 ? 1000 : 10000;
        // The fraction is halfway exactly when twice its value in last-digit units is an odd
        // integer: 87 / 80 at 3 decimals gives 2 * 87000 / 80 = 2175. An odd negative quotient
        // leaves -1, which also counts as true.
        const bool halfway = (2 * total * scale) % count == 0 && (2 * total * scale / count) % 2;
        if (halfway) continue;
        char want[64];
        std::snprintf(want, sizeof want, "%*.*f", width, decimals,
                      static_cast<double>(total) / static_cast<double>(count));
        if (want[std::string(want).find_first_not_of(' ')] == '-' &&
            std::string(want).find_first_not_of(" -0.") == std::string::npos)
          continue;  // printf's "-0.000"; this formatter writes zero without a sign
        ASSERT_EQ(Fraction(total, count, width, decimals), want) << total << "/" << count;
      }
    }
  }
}

}  // namespace
