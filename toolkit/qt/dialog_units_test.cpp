#include "toolkit/qt/dialog_units.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

namespace tk::qt {
namespace {

TEST(BaseUnitsFrom, AverageLetterWidthRoundsToNearestPixel) {
  struct Case {
    int advance, height;
    BaseUnits expected;
  };
  const Case cases[] = {
      {312, 13, {6, 13}},  // exactly 6
      {337, 13, {6, 13}},  // 6.48
      {338, 13, {7, 13}},  // 6.5 rounds up
      {363, 14, {7, 14}},  // 6.98
      {0, 0, {0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BaseUnitsFrom(c.advance, c.height), c.expected) << c.advance;
}

TEST(ToPixels, QuarterAndEighthUnitsTruncate) {
  struct Case {
    DlgRect units;
    BaseUnits base;
    QRect expected;
  };
  const Case cases[] = {
      // A value button of the size column with 7 x 13 and 6 x 13 base units.
      {{3, 18, 31, 15}, {7, 13}, QRect(5, 29, 54, 24)},
      {{3, 18, 31, 15}, {6, 13}, QRect(4, 29, 46, 24)},
      // The whole panel.
      {{0, 0, 254, 210}, {7, 13}, QRect(0, 0, 444, 341)},
      {{0, 0, 254, 210}, {8, 16}, QRect(0, 0, 508, 420)},
      // Truncation goes toward zero for coordinates left of or above the client area.
      {{-3, -1, 4, 8}, {7, 13}, QRect(-5, -1, 7, 13)},
  };
  for (const Case& c : cases) EXPECT_EQ(ToPixels(c.units, c.base), c.expected);
}

TEST(TemplateFont, NamedFaceWhenInstalledElseDesktopSansSerif) {
  DialogTemplate tmpl{};
  tmpl.font_points = 8;

  tmpl.font_face = "No Such Face Anywhere";
  const QFont fallback = TemplateFont(tmpl);
  EXPECT_EQ(fallback.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
  EXPECT_EQ(fallback.pointSize(), 8);

  tmpl.font_face = "Tahoma";
  const QFont tahoma = TemplateFont(tmpl);
  EXPECT_EQ(tahoma.pointSize(), 8);
  if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
    EXPECT_EQ(QFontInfo(tahoma).family(), QStringLiteral("Tahoma"));
  else
    EXPECT_EQ(tahoma.family(), fallback.family());
}

TEST(BaseUnitsOf, ComeFromTheRenderedFont) {
  DialogTemplate tmpl{};
  tmpl.font_face = "Tahoma";
  tmpl.font_points = 8;
  const QFont font = TemplateFont(tmpl);
  const BaseUnits base = BaseUnitsOf(font);
  const QFontMetrics metrics(font);
  EXPECT_EQ(base.y, metrics.height());
  // Every letter fits the average within the width of the widest letter.
  EXPECT_GT(base.x, 0);
  EXPECT_LE(base.x, metrics.horizontalAdvance(QLatin1Char('W')));
  EXPECT_GE(base.x, metrics.horizontalAdvance(QLatin1Char('i')));
}

}  // namespace
}  // namespace tk::qt
