#include "toolkit/dialog_units.h"

#include <gtest/gtest.h>

namespace tk {
namespace {

TEST(BaseUnitsFrom, AverageLetterWidthAndHeightRoundToNearestPixel) {
  struct Case {
    double advance, height;
    BaseUnits expected;
  };
  const Case cases[] = {
      {312, 13, {6, 13}},  // exactly 6
      {337, 13, {6, 13}},  // 6.48
      {338, 13, {7, 13}},  // 6.5 rounds up
      {363, 14, {7, 14}},  // 6.98
      {0, 0, {0, 0}},
      // As a page measures them, in fractions of a pixel.
      {338.4, 13.2, {7, 13}},
      {338.0, 12.5, {7, 13}},  // halves round up
      {311.9, 12.4, {6, 12}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BaseUnitsFrom(c.advance, c.height), c.expected) << c.advance << " " << c.height;
}

TEST(ToPixels, QuarterAndEighthUnitsTruncate) {
  struct Case {
    DlgRect units;
    BaseUnits base;
    PixelRect expected;
  };
  const Case cases[] = {
      // A value button of the size column with 7 x 13 and 6 x 13 base units.
      {{3, 18, 31, 15}, {7, 13}, {5, 29, 54, 24}},
      {{3, 18, 31, 15}, {6, 13}, {4, 29, 46, 24}},
      // The whole panel.
      {{0, 0, 254, 210}, {7, 13}, {0, 0, 444, 341}},
      {{0, 0, 254, 210}, {8, 16}, {0, 0, 508, 420}},
      {{0, 0, 254, 210}, {6, 13}, {0, 0, 381, 341}},
      {{1, 1, 1, 1}, {6, 12}, {1, 1, 1, 1}},  // 1.5 truncates to 1
      {{0, 0, 0, 0}, {7, 13}, {0, 0, 0, 0}},
      // Truncation goes toward zero for coordinates left of or above the client area.
      {{-3, -1, 4, 8}, {7, 13}, {-5, -1, 7, 13}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToPixels(c.units, c.base), c.expected) << c.units.x << "," << c.units.y;
}

}  // namespace
}  // namespace tk
