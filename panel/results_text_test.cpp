#include "panel/results_text.h"

#include <gtest/gtest.h>

#include "panel/panel_test_util.h"

#include <string>
#include <vector>

namespace panel {
namespace {

using panel_test::Lines;
using panel_test::ResultsTextOf;

TEST(ResultsText, WorkedRolls) {
  struct Case {
    const char* name;
    std::vector<int64_t> values;  // per-die addend already in each value
    int64_t roll_add;
    std::string expected;
  };
  // The average leaves the per-roll addend out: the seven dice add to 32, so the total is 32 + 2 =
  // 34 but the average 32 / 7 = 4.5714.
  const Case cases[] = {
      {"one die", {4}, 0, Lines({"  4", "", "Total =          4", "Average =    4.0000"})},
      {"six dice end their line",
       {3, 6, 1, 4, 4, 2},
       0,
       Lines(
           {"  3,   6,   1,   4,   4,   2", "", "", "Total =         20", "Average =    3.3333"})},
      {"seven dice, +1 per die, +2 per roll",
       {4, 7, 2, 5, 5, 3, 6},
       2,
       Lines({"  4,   7,   2,   5,   5,   3", "  6", "", "Total =         34",
              "Average =    4.5714"})},
      {"thirteen twenty-sided dice",
       {17, 3, 20, 8, 11, 1, 14, 9, 20, 6, 12, 5, 19},
       0,
       Lines({" 17,   3,  20,   8,  11,   1", " 14,   9,  20,   6,  12,   5", " 19", "",
              "Total =        145", "Average =   11.1538"})},
      {"minus 3 per die, minus 2 per roll",
       {-1, 1, -2, 0},
       -2,
       Lines({" -1,   1,  -2,   0", "", "Total =         -4", "Average =   -0.5000"})},
      {"wide values are written whole",
       {5000, 12345, 7},
       0,
       Lines({"5000, 12345,   7", "", "Total =      17352", "Average = 5784.0000"})},
      {"no dice", {}, 5, Lines({"", "", "Total =          5", "Average =    0.0000"})},
  };
  for (const Case& c : cases) EXPECT_EQ(ResultsTextOf(c.values, c.roll_add), c.expected) << c.name;
}

// The break after the twelfth value comes on top of the two that Finish writes before the total. A
// roll whose last line holds fewer than six values leaves one empty line.
TEST(ResultsText, TwelveDiceLeaveTwoEmptyLinesBeforeTheTotal) {
  const std::vector<int64_t> values(12, 1);
  EXPECT_EQ(ResultsTextOf(values, 0),
            Lines({"  1,   1,   1,   1,   1,   1", "  1,   1,   1,   1,   1,   1", "", "",
                   "Total =         12", "Average =    1.0000"}));
}

// The values of a results text with their separators: "  v" (or wider), ", " between values
// and "\r\r\n" after every sixth.
std::string Listed(const std::vector<int64_t>& values) {
  std::string s;
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string v = std::to_string(values[i]);
    // The size is unsigned, so the comparison must come first: for a text of four characters 3 -
    // v.size() would wrap to a huge count.
    s += std::string(v.size() < 3 ? 3 - v.size() : 0, ' ') + v;
    // The break is tested before the comma, so a sixth value that is also the last still gets its
    // break, as in the writer.
    s += i % 6 == 5 ? "\r\r\n" : i + 1 < values.size() ? ", " : "";
  }
  return s;
}

// The mean is judged exactly: 167 / 160 = 1.04375 is halfway and rounds away from zero, although
// the double nearest it lies below and printf would write 1.0437.
TEST(ResultsText, HalfwayMeansRoundAwayFromZero) {
  struct Case {
    std::vector<std::pair<int64_t, int>> values;  // (value, how many), in listing order
    int64_t roll_add;
    const char* closing;
  };
  // The rows come in contrasting pairs: 97 / 32 = 3.03125 is halfway and gives 3.0313 with either
  // sign, and -1 / 20000 still rounds to -0.0001 while -1 / 30000 falls to an unsigned zero. The
  // -10 row moves the total from 167 to 157 and leaves the average alone.
  const Case cases[] = {
      {{{1, 153}, {2, 7}}, 0, "Total =        167\r\r\nAverage =    1.0438"},
      {{{-1, 153}, {-2, 7}}, 0, "Total =       -167\r\r\nAverage =   -1.0438"},
      {{{1, 153}, {2, 7}}, -10, "Total =        157\r\r\nAverage =    1.0438"},
      {{{1, 154}, {2, 6}}, 0, "Total =        166\r\r\nAverage =    1.0375"},
      {{{1, 154}, {2, 7}}, 0, "Total =        168\r\r\nAverage =    1.0435"},  // 1.043478..
      {{{3, 31}, {4, 1}}, 0, "Total =         97\r\r\nAverage =    3.0313"},
      {{{-3, 31}, {-4, 1}}, 0, "Total =        -97\r\r\nAverage =   -3.0313"},
      {{{0, 19999}, {-1, 1}}, 0, "Total =         -1\r\r\nAverage =   -0.0001"},  // -0.00005
      {{{0, 29999}, {-1, 1}}, 0, "Total =         -1\r\r\nAverage =    0.0000"},
      {{{10, 1}, {11, 1}, {12, 2}}, 0, "Total =         45\r\r\nAverage =   11.2500"},
  };
  for (const Case& c : cases) {
    std::vector<int64_t> values;
    // Expands the pairs in order: {1, 153} and {2, 7} become 160 values that add to 167.
    for (auto [value, n] : c.values) values.insert(values.end(), static_cast<size_t>(n), value);
    EXPECT_EQ(ResultsTextOf(values, c.roll_add), Listed(values) + "\r\r\n\r\r\n" + c.closing)
        << c.closing;
  }
}

// The values add to 6, so the totals are 16 and -4, while the mean stays 6 / 2 = 3.
TEST(ResultsText, RollAddendMovesTheTotalButNotTheAverage) {
  const std::vector<int64_t> values = {2, 4};
  EXPECT_TRUE(ResultsTextOf(values, 10).ends_with("Total =         16\r\r\nAverage =    3.0000"));
  EXPECT_TRUE(ResultsTextOf(values, -10).ends_with("Total =         -4\r\r\nAverage =    3.0000"));
}

TEST(ResultsText, DrawsEachValueOnceInListingOrder) {
  int draws = 0;
  // Each draw returns its own number, so the listed values show the order of the calls, and the
  // final count reveals a draw that was made but not listed.
  const std::string text = ResultsText(7, 0, [&] { return int64_t{++draws}; });
  EXPECT_EQ(draws, 7);
  EXPECT_TRUE(text.starts_with("  1,   2,   3,   4,   5,   6\r\r\n  7\r\r\n\r\r\n"));
}

TEST(ResultsText, CountOfZeroOrBelowListsNothingAndStaysANumber) {
  // Dividing by the count would give NaN for 0 and -0 for a negative count.
  for (int64_t count : {0, -1, -30}) {
    // ResultsTextOf takes its count from a span's size and cannot pass a negative one, so
    // ResultsText is called directly.
    int draws = 0;
    const std::string text = ResultsText(count, -3, [&] { return int64_t{++draws}; });
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(text, Lines({"", "", "Total =         -3", "Average =    0.0000"})) << count;
  }
}

TEST(ResultsText, MeanThatRoundsToZeroPrintsWithoutSign) {
  // -1 over 100000 values is -0.00001, which printf writes as "-0.0000".
  struct Case {
    int64_t first;
    const char* average_line;
  };
  const Case cases[] = {
      {-1, "\r\r\nAverage =    0.0000"},
      {-4, "\r\r\nAverage =    0.0000"},
      {-5, "\r\r\nAverage =   -0.0001"},  // -0.00005 exactly: halfway, away from zero
      {1, "\r\r\nAverage =    0.0000"},
  };
  // One vector serves all the cases, as they differ in the first value alone. With 100000 values a
  // sum of -4 is a mean of -0.00004, just short of halfway, and -5 reaches it.
  std::vector<int64_t> values(100000, 0);
  for (const Case& c : cases) {
    values[0] = c.first;
    EXPECT_TRUE(ResultsTextOf(values, 0).ends_with(c.average_line)) << c.first;
  }
}

}  // namespace
}  // namespace panel

namespace panel {
namespace {

TEST(ResultsSummary, TotalAndAverageClosedUpAndNothingElse) {
  EXPECT_EQ(
      ResultsSummary(panel_test::Lines({"  4", "", "Total =          4", "Average =    4.0000"})),
      "Total = 4, Average = 4.0000");
  EXPECT_EQ(ResultsSummary(
                panel_test::Lines({"  2,  -1", "", "Total =        -12", "Average =   -0.5000"})),
            "Total = -12, Average = -0.5000");
  EXPECT_EQ(ResultsSummary(""), "");
  EXPECT_EQ(ResultsSummary("Total =  4"), "") << "no average line";
  EXPECT_EQ(ResultsSummary(panel_test::Lines({"Total =  4", "Mean 2"})), "");
}

}  // namespace
}  // namespace panel
