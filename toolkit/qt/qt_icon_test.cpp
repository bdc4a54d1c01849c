/*
 * Checks both icon conversions with two plain-coloured images, so that the colour of a centre
 * pixel tells which image a picture was made from.
 */
#include "toolkit/qt/qt_icon.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <vector>

#include "toolkit/icon.h"

namespace tk::qt {
namespace {

// A 32 x 32 red square and a 16 x 16 green one.
const std::vector<uint32_t> kRed(32 * 32, 0xFFFF0000u);
const std::vector<uint32_t> kGreen(16 * 16, 0xFF00FF00u);
const IconImage kImages[] = {{32, kRed}, {16, kGreen}};
const IconResource kTestIcon{128, kImages};

TEST(QtIcon, ImagesBecomeIconSizesAndMalformedOnesAreLeftOut) {
  const QIcon icon = ToQIcon(&kTestIcon);
  EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
  EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
  EXPECT_EQ(ToPixmap(&kTestIcon, 16).toImage().pixel(8, 8), 0xFF00FF00u);
  EXPECT_EQ(ToPixmap(&kTestIcon, 32).toImage().pixel(8, 8), 0xFFFF0000u);
  // No 48-pixel image: the largest one is scaled.
  const QPixmap scaled = ToPixmap(&kTestIcon, 48);
  EXPECT_EQ(scaled.size(), QSize(48, 48));
  // Red means the 32-pixel image was scaled up, not the green 16-pixel one.
  EXPECT_EQ(scaled.toImage().pixel(24, 24), 0xFFFF0000u);

  const std::vector<uint32_t> short_data(10, 0xFF0000FFu);
  // Ten values where 32 x 32 needs 1024, then a zero size, then a negative one: no image is left
  // to use, so both conversions give a null result.
  const IconImage broken[] = {{32, short_data}, {0, {}}, {-4, short_data}};
  const IconResource bad{1, broken};
  EXPECT_TRUE(ToQIcon(&bad).isNull());
  EXPECT_TRUE(ToPixmap(&bad, 32).isNull());
  EXPECT_TRUE(ToQIcon(nullptr).isNull());
}

}  // namespace
}  // namespace tk::qt
