/*
 * Holds the fixed-point rendering against written-out answers for exact binary ties, against
 * snprintf for values that are not ties, and against the edges of the interface: infinity, NaN,
 * short buffers and appending. Ties need written-out answers because printf may send them to the
 * even digit, so it cannot be the model there.
 */
#include "text/fixed_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

struct Case {
  double value;
  // A width of 0 asks for no padding, so `want` is then the bare number.
  int width, decimals;
  const char* want;
};

// Decimal-looking halves such as 9.9995 are not binary ties: the double lies a little above or
// below, and the rendering follows the nearest side.
TEST(FormatFixed, ExactTiesRoundAwayFromZero) {
  // 2.0625 is 33/16 and exact in binary, so at 3 decimals it is a true tie and must give 2.063,
  // not the even 2.062. 4503599627370495.5 is 2^52 - 0.5, the largest double that still has a
  // fractional part.
  const Case cases[] = {
      {2.0625, 6, 3, " 2.063"},
      {-2.0625, 6, 3, "-2.063"},
      {2.0635, 6, 3, " 2.063"},
      {0.0625, 6, 3, " 0.063"},
      {-0.0625, 0, 3, "-0.063"},
      {3.03125, 10, 4, "    3.0313"},
      {-3.03125, 10, 4, "   -3.0313"},
      {0.03125, 0, 4, "0.0313"},
      {1.00005, 10, 4, "    1.0001"},
      {2.5, 0, 0, "3"},
      {-2.5, 0, 0, "-3"},
      {0.5, 10, 0, "         1"},
      {3.5, 10, 0, "         4"},
      {0.125, 0, 2, "0.13"},
      {-0.125, 0, 2, "-0.13"},
      {1.0009765625, 0, 9, "1.000976563"},
      {999.9995, 0, 3, "1000.000"},
      {9.9995, 6, 3, " 9.999"},
      {0.9995, 0, 3, "1.000"},
      {99.99995, 0, 4, "99.9999"},
      {4503599627370495.5, 0, 0, "4503599627370496"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(text::FormatFixed(c.value, c.width, c.decimals), c.want)
        << c.value << " %" << c.width << "." << c.decimals << "f";
}

// A carry can add a whole digit, so padding must follow the carried text: 99.5 at width 5 gets two
// blanks before "100", not three.
TEST(FormatFixed, CarriesThroughNinesOnATie) {
  EXPECT_EQ(text::FormatFixed(7.96875, 0, 4), "7.9688");
  EXPECT_EQ(text::FormatFixed(15.9375, 0, 3), "15.938");
  EXPECT_EQ(text::FormatFixed(0.5, 0, 0), "1");
  EXPECT_EQ(text::FormatFixed(9.5, 0, 0), "10");
  EXPECT_EQ(text::FormatFixed(99.5, 5, 0), "  100");
}

TEST(FormatFixed, NearTiesAndOrdinaryValuesMatchPrintf) {
  // None of these is a tie at 0, 3 or 4 decimals. Even the doubles one step either side of 2.0625
  // must go to their own side, 2.063 above and 2.062 below.
  const double values[] = {2.0625 + 1e-12,
                           2.0625 - 1e-12,
                           std::nextafter(2.0625, 3.0),
                           std::nextafter(2.0625, 0.0),
                           3.333333333,
                           -0.5000001,
                           1.0 / 3,
                           2.0 / 3,
                           12345.678,
                           0.0,
                           1e-9,
                           -1e-9,
                           1e20,
                           -7.25e15,
                           123456789.0};
  for (double v : values) {
    for (int d : {0, 3, 4}) {
      for (int w : {0, 6, 10}) {
        char want[512];
        std::snprintf(want, sizeof want, "%*.*f", w, d, v);
        EXPECT_EQ(text::FormatFixed(v, w, d), want) << v << " %" << w << "." << d << "f";
      }
    }
  }
}

TEST(FormatFixed, SpecialValuesAndTruncatedBuffers) {
  EXPECT_EQ(text::FormatFixed(std::numeric_limits<double>::infinity(), 6, 3), "   inf");
  // The C library names a NaN in its own way: "-nan" with glibc, "nan" with mingw-w64.
  const double nan = -std::numeric_limits<double>::quiet_NaN();
  char printed[16];
  std::snprintf(printed, sizeof printed, "%.3f", nan);
  EXPECT_EQ(text::FormatFixed(nan, 0, 3), printed);
  EXPECT_NE(std::string(printed).find("nan"), std::string::npos);
  EXPECT_EQ(text::FormatFixed(1e300, 0, 0).size(), 301u);

  // Room for three characters and the terminating zero; the returned length still counts the whole
  // rendering.
  char small[4];
  EXPECT_EQ(text::FormatFixed(small, sizeof small, 2.0625, 6, 3), 6u);
  EXPECT_STREQ(small, " 2.");
  EXPECT_EQ(text::FormatFixed(small, sizeof small, 123.25, 0, 1), 5u);  // 123.3 after the tie
  EXPECT_STREQ(small, "123");
  // With a capacity of 0 nothing may be written, so the call only measures.
  EXPECT_EQ(text::FormatFixed(nullptr, 0, 2.0625, 40, 3), 40u);
}

TEST(FormatFixed, AppendKeepsEarlierText) {
  std::string s = "Average =";
  text::AppendFixed(s, 4.0, 10, 4);
  EXPECT_EQ(s, "Average =    4.0000");
  std::string wide;
  text::AppendFixed(wide, 2.0625, 100, 3);
  EXPECT_EQ(wide, std::string(95, ' ') + "2.063");
}

}  // namespace
