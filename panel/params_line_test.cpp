/*
 * Compares the parameters line with whole expected strings, blanks and line break included, and
 * ties the constant starting line to what the function builds for the default selections.
 */
#include "panel/params_line.h"

#include <gtest/gtest.h>

#include <string>

namespace panel {
namespace {

// Five blanks before the per-die addend are fixed. A minus addend other than 0 brings one of its
// own, so "-2" follows six blanks but "-0" five.
TEST(ParamsLine, BuildsBothLines) {
  struct Case {
    int64_t count, size;
    Addend per_die, per_roll;
    std::string expected;
  };
  const Case cases[] = {
      // The default panel.
      {1, 6, {0, false}, {0, false}, "roll 1  6-sided dice \r\r\n     +0/die      +0/roll "},
      {3, 20, {2, true}, {5, false}, "roll 3  20-sided dice \r\r\n      -2/die      +5/roll "},
      {12, 8, {3, false}, {4, true}, "roll 12  8-sided dice \r\r\n     +3/die       -4/roll "},
      {750, 100, {0, true}, {0, false}, "roll 750  100-sided dice \r\r\n     -0/die      +0/roll "},
      {1, 6, {0, false}, {10, true}, "roll 1  6-sided dice \r\r\n     +0/die       -10/roll "},
      {1, 6, {10, true}, {0, true}, "roll 1  6-sided dice \r\r\n      -10/die      -0/roll "},
      // The largest line in ordinary use.
      {5000,
       25000,
       {10, false},
       {10, false},
       "roll 5000  25000-sided dice \r\r\n     +10/die      +10/roll "},
      // Whatever numbers it is given are written whole, with their sign.
      {-30,
       -25769803776,
       {0, false},
       {0, false},
       "roll -30  -25769803776-sided dice \r\r\n     +0/die      +0/roll "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParamsLine(c.count, c.size, c.per_die, c.per_roll), c.expected);
}

TEST(ParamsLine, DefaultLineIsTheLineOfTheDefaultSelections) {
  EXPECT_EQ(std::string(kDefaultParamsLine), ParamsLine(1, 6, {0, false}, {0, false}));
  // 21 characters on the first line, 3 for the break and 25 on the second.
  EXPECT_EQ(std::string(kDefaultParamsLine).size(), 49u);
}

}  // namespace
}  // namespace panel
