/*
 * Checks the report, its listing layout and the sort against literal text, a separately written
 * model and std::sort. ReportOf loads a list of faces, lets WriteReport roll them through
 * ScriptedDie and returns the captured text; ListingOf does the same for a bare listing. The
 * script lives in globals because DieFunction is a plain function pointer and carries no state, so
 * ReportOf resets them before each report. One test rolls with the seeded engine instead and
 * compares whole reports with the model's.
 */
#include "console/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "console/captured_output_test_util.h"
#include "console/report_test_util.h"
#include "engine/engine.h"

namespace {

// A die that shows the faces of `g_faces` in turn and notes the sides it was asked for.
std::vector<int> g_faces;
std::vector<int> g_sides_asked;
int ScriptedDie(int sides) {
  g_sides_asked.push_back(sides);
  // The push above has already counted this call, hence the minus one: the first call after a
  // clear reads face 0. The remainder restarts the list, which must not be empty.
  return g_faces[(g_sides_asked.size() - 1) % g_faces.size()];
}

std::string ReportOf(std::vector<int> faces, int size) {
  g_faces = std::move(faces);
  g_sides_asked.clear();
  CapturedOutput out;
  console::WriteReport(out.sink, static_cast<int>(g_faces.size()), size, ScriptedDie);
  return out.Take();
}

std::string ListingOf(const std::vector<int>& values) {
  CapturedOutput out;
  console::WriteListing(out.sink, values.data(), static_cast<int>(values.size()));
  return out.Take();
}

// The three counts end the last line differently: 4 dice with the blank of the 4th place, 6 with
// the line feed of a full line, 13 with one bare value on a third line.
TEST(WriteReport, WorkedExamples) {
  EXPECT_EQ(ReportOf({3, 1, 4, 1}, 6),
            "Rolling 4  Dice that are 6 sided\n"
            "\n\nUnsorted: \n"
            "  3,  1,  4,   1 "
            "\n\nSorted: \n"
            "  1,  1,  3,   4 "
            "\n\nTotal: 9   \tAverage:  2.250\n\n");
  EXPECT_EQ(ReportOf({4, 2, 6, 1, 3, 5}, 6),
            "Rolling 6  Dice that are 6 sided\n"
            "\n\nUnsorted: \n"
            "  4,  2,  6,   1,  3,  5\n"
            "\n\nSorted: \n"
            "  1,  2,  3,   4,  5,  6\n"
            "\n\nTotal: 21   \tAverage:  3.500\n\n");
  EXPECT_EQ(ReportOf({6, 2, 5, 5, 1, 4, 3, 6, 2, 2, 6, 1, 4}, 6),
            "Rolling 13  Dice that are 6 sided\n"
            "\n\nUnsorted: \n"
            "  6,  2,  5,   5,  1,  4\n"
            "  3,  6,  2,   2,  6,  1\n"
            "  4"
            "\n\nSorted: \n"
            "  1,  1,  2,   2,  2,  3\n"
            "  4,  4,  5,   5,  6,  6\n"
            "  6"
            "\n\nTotal: 47   \tAverage:  3.615\n\n");
}

// Five entries of 9 also show that the sorted listing reuses the stored faces and rolls nothing
// again.
TEST(WriteReport, RollsEachDieOnceInListingOrderWithTheDiceSize) {
  ReportOf({7, 3, 9, 1, 2}, 9);
  EXPECT_EQ(g_sides_asked, std::vector<int>(5, 9));
}

TEST(WriteReport, OneDieAndItsAverage) {
  EXPECT_EQ(ReportOf({5}, 6),
            "Rolling 1  Dice that are 6 sided\n"
            "\n\nUnsorted: \n  5"
            "\n\nSorted: \n  5"
            "\n\nTotal: 5   \tAverage:  5.000\n\n");
}

// The mean is judged exactly: 87 / 80 = 1.0875 is halfway and rounds up, although the double
// nearest it lies below and printf would write 1.087.
TEST(WriteReport, HalfwayMeansRoundAwayFromZero) {
  struct Case {
    int count, size;
    std::vector<std::pair<int, int>> faces;  // (face, how many), in listing order
    const char* tail;
  };
  // 33 / 16 = 2.0625 is a tie and goes up, while 88 / 81 = 1.0864... simply rounds down. The last
  // two totals differ by one: 4677.8115 is a tie, 4677.8114 falls just short. Both means are wider
  // than six characters, so they get no padding.
  const Case cases[] = {
      {16, 6, {{2, 15}, {3, 1}}, "\n\nTotal: 33   \tAverage:  2.063\n\n"},
      {80, 2, {{1, 73}, {2, 7}}, "\n\nTotal: 87   \tAverage:  1.088\n\n"},
      {80, 2, {{1, 74}, {2, 6}}, "\n\nTotal: 86   \tAverage:  1.075\n\n"},
      {81, 2, {{1, 74}, {2, 7}}, "\n\nTotal: 88   \tAverage:  1.086\n\n"},
      {2000, 2, {{1, 1999}, {2, 1}}, "\n\nTotal: 2001   \tAverage:  1.001\n\n"},  // 1.0005
      {10000, 10000, {{4678, 8115}, {4677, 1885}}, "\n\nTotal: 46778115   \tAverage: 4677.812\n\n"},
      {10000, 10000, {{4678, 8114}, {4677, 1886}}, "\n\nTotal: 46778114   \tAverage: 4677.811\n\n"},
  };
  for (const Case& c : cases) {
    std::vector<int> faces;
    for (auto [face, n] : c.faces) faces.insert(faces.end(), static_cast<size_t>(n), face);
    // Checks the table itself: the expected heading uses c.count, whereas ReportOf takes the count
    // from the faces.
    ASSERT_EQ(static_cast<int>(faces.size()), c.count);
    std::vector<int> sorted = faces;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(ReportOf(faces, c.size), "Rolling " + std::to_string(c.count) + "  Dice that are " +
                                           std::to_string(c.size) + " sided\n\n\nUnsorted: \n" +
                                           model::Listing(faces) + "\n\nSorted: \n" +
                                           model::Listing(sorted) + c.tail)
        << c.tail;
  }
}

// Past 2^24 a single-precision running total can no longer hold every sum; the total and the
// average are those of the exact sum.
TEST(WriteReport, LargeTotalsAreExact) {
  // The sum is 9998 + 1 + 9998 * 9999 = 99980001. It is odd and above 2^26, where floats lie 8
  // apart, so a float cannot hold it. The mean, 9998.0001, shows as 9998.000.
  std::vector<int> faces(10000, 9999);
  faces[0] = 9998;
  faces[1] = 1;
  const std::string report = ReportOf(faces, 10000);  // total 99 980 001
  EXPECT_NE(report.find("\n\nTotal: 99980001   \tAverage: 9998.000\n\n"), std::string::npos)
      << report.substr(report.size() - 60);
  EXPECT_EQ(report, model::Report(faces, 10000));
}

// Lengths 1 to 6 make each place of a line the last one in turn. The final two rows show that
// values wider than three characters lengthen the line and are not cut.
TEST(WriteListing, LineEnds) {
  const struct {
    std::vector<int> values;
    const char* want;
  } cases[] = {
      {{}, ""},
      {{5}, "  5"},
      {{1, 2}, "  1,  2"},
      {{1, 2, 3}, "  1,  2,  3"},
      {{1, 2, 3, 4}, "  1,  2,  3,   4 "},
      {{1, 2, 3, 4, 5}, "  1,  2,  3,   4,  5"},
      {{1, 2, 3, 4, 5, 6}, "  1,  2,  3,   4,  5,  6\n"},
      {{1, 2, 3, 4, 5, 6, 7}, "  1,  2,  3,   4,  5,  6\n  7"},
      {{1, 2, 3, 4, 5, 6, 1, 2, 3, 4}, "  1,  2,  3,   4,  5,  6\n  1,  2,  3,   4 "},
      {{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6},
       "  1,  2,  3,   4,  5,  6\n  1,  2,  3,   4,  5,  6\n"},
      {{10000, 5, 123, 10000}, "10000,  5,123, 10000 "},
      {{99, 1000, 10, 9999}, " 99,1000, 10, 9999 "},
  };
  for (const auto& c : cases) EXPECT_EQ(ListingOf(c.values), c.want) << c.values.size();
}

TEST(WriteListing, EveryValueIsWrittenAsPercent3d) {
  // The run from -10 to 119990 passes both ends of the rendering table, 0 and kMaxFace, where
  // PutPadded3 changes over to FormatInt, and the growth in width at 1000, 10000 and 100000.
  std::vector<int> values(120001);
  std::iota(values.begin(), values.end(), -10);
  values.insert(values.end(), {INT_MIN, INT_MAX, -99999, 999999, 1000000});
  EXPECT_EQ(ListingOf(values), model::Listing(values));
}

// Both listings end the same way: with a blank for a count of 6k + 4 dice, with a line feed
// (and so two empty lines before the next heading) for a multiple of 6.
TEST(WriteReport, LastLineOfBothListings) {
  const std::string four = ReportOf({2, 6, 1, 5, 3, 3, 4, 4, 1, 2}, 6);
  EXPECT_NE(four.find("  4,  4,  1,   2 \n\nSorted: \n"), std::string::npos) << four;
  EXPECT_NE(four.find("  3,  3\n  4,  4,  5,   6 \n\nTotal"), std::string::npos) << four;
  const std::string twelve = ReportOf({6, 5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6}, 6);
  EXPECT_NE(twelve.find("  1,  2,  3,   4,  5,  6\n\n\nSorted: \n"), std::string::npos) << twelve;
  EXPECT_NE(twelve.find("  4,  4,  5,   5,  6,  6\n\n\nTotal"), std::string::npos) << twelve;
}

TEST(WriteReport, SortedListingOfEqualFacesEqualsTheUnsorted) {
  const std::string report = ReportOf(std::vector<int>(9, 4), 6);
  const std::string listing = "  4,  4,  4,   4,  4,  4\n  4,  4,  4";
  EXPECT_EQ(report, "Rolling 9  Dice that are 6 sided\n\n\nUnsorted: \n" + listing +
                        "\n\nSorted: \n" + listing + "\n\nTotal: 36   \tAverage:  4.000\n\n");
}

// The real engine behind the report, against the model's own generator, sort and rounding.
TEST(WriteReport, MatchesTheModelForSeededDice) {
  const struct {
    uint32_t seed;
    int count, size;
  } cases[] = {{1, 1, 6},
               {0, 13, 6},
               {12345, 16, 2},
               {0xFFFFFFFFu, 100, 20},
               {987654321, 4, 10000},
               {1735000000u, 10000, 10000},
               {42, 10000, 6},
               {7, 9999, 2}};
  for (const auto& c : cases) {
    // Seeding anew keeps the cases independent and starts the engine where model::Report starts.
    // The counts leave different last lines: 13 leaves one die, 9999 three, and 16, 100 and 10000
    // four.
    dice::srand(c.seed);
    CapturedOutput out;
    console::WriteReport(out.sink, c.count, c.size, dice::RollDie);
    ASSERT_EQ(out.Take(), model::Report(c.seed, c.count, c.size))
        << c.seed << " " << c.count << " " << c.size;
  }
}

TEST(ShellSort, AgreesWithStdSort) {
  std::mt19937 random(2024);
  for (int n : {0, 1, 2, 3, 5, 8, 13, 100, 1023, 10000}) {
    for (int range : {2, 6, 10000, INT_MAX}) {
      // The range picks the sort: values from 1 to 2, 6 or 10000 are faces and are counted.
      // INT_MAX stands for the whole int range, where two or more values almost surely include a
      // non-face and take the gap sort. Lengths 0 and 1 return before a value is read.
      std::uniform_int_distribution<int> pick(range == INT_MAX ? INT_MIN : 1, range);
      std::vector<int> values(n);
      for (int& v : values) v = pick(random);
      std::vector<int> want = values;
      std::sort(want.begin(), want.end());
      console::ShellSort(values.data(), n);
      ASSERT_EQ(values, want) << n << " values up to " << range;
    }
  }
}

TEST(ShellSort, OrderedReversedAndUntouchedTail) {
  std::vector<int> values = {9, 8, 7, 6, 5, 4, 3, 2, 1, -1, -2};
  // Only the first nine values are passed. They are faces, so they are counted, and -1 and -2
  // behind them must stay put. The second call includes the negatives and takes the gap sort, with
  // gaps 5, 2 and 1.
  console::ShellSort(values.data(), 9);
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -2}));
  console::ShellSort(values.data(), static_cast<int>(values.size()));
  EXPECT_EQ(values, (std::vector<int>{-2, -1, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  int one = 3;
  console::ShellSort(&one, 1);
  EXPECT_EQ(one, 3);
}

// Faces 0 and kMaxFace are counted; one value just beyond sends the whole array to the gap
// sort. Either way the order is std::sort's.
TEST(ShellSort, FacesAtTheEdgesAndValuesJustBeyond) {
  const struct {
    std::vector<int> values;
    bool faces;
  } cases[] = {
      {{console::kMaxFace, 0, console::kMaxFace, 1}, true},
      {{console::kMaxFace + 1, 0, 5, 5}, false},
      {{3, -1, console::kMaxFace, 0}, false},
  };
  for (const auto& c : cases) {
    std::vector<int> values = c.values;
    const int n = static_cast<int>(values.size());
    // The sorted array cannot tell which sort ran, so the choice is checked on its own. -1 is no
    // face because AllFaces compares as unsigned, where it becomes a huge value.
    EXPECT_EQ(console::AllFaces(values.data(), n), c.faces) << values[0];
    std::vector<int> want = values;
    std::sort(want.begin(), want.end());
    console::ShellSort(values.data(), n);
    EXPECT_EQ(values, want) << c.values[0];
  }
}

}  // namespace
