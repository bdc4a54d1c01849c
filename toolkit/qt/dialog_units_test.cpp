/*
 * Checks the way from a dialog template to Qt geometry: a template's face and size become a QFont,
 * the font as rendered gives the base units, and base units scale dialog units to pixels. The font
 * tests hold whether or not Tahoma is installed.
 */
#include "toolkit/qt/dialog_units.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

namespace tk::qt {
namespace {

TEST(ToQRect, TheToolkitsPixelRectangleAsWidgetGeometry) {
  EXPECT_EQ(ToQRect({3, 18, 31, 15}, {7, 13}), QRect(5, 29, 54, 24));
  // Fractions are cut toward zero, below zero too: y is -1 * 13 / 8 = -1.625 and gives -1, not -2.
  EXPECT_EQ(ToQRect({-3, -1, 4, 8}, {7, 13}), QRect(-5, -1, 7, 13));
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
  // QFontInfo gives the family really matched, while family() only repeats the one asked for.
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
