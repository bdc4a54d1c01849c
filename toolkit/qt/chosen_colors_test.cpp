#include "toolkit/qt/chosen_colors.h"

#include <gtest/gtest.h>

#include <string>

namespace tk::qt {
namespace {

TEST(ChosenColorsOf, ContrastRatioIsTheWcagOne) {
  const struct {
    QColor a, b;
    double ratio;
  } cases[] = {
      {Qt::black, Qt::white, 21.0},
      {Qt::white, Qt::white, 1.0},
      {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
      {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
      {Qt::white, QColor(0x00, 0x00, 0xff), 8.59},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << qPrintable(c.a.name());
    EXPECT_DOUBLE_EQ(ContrastRatio(c.a, c.b), ContrastRatio(c.b, c.a));
  }
}

TEST(ChosenColorsOf, KeepsAHighlightThatStandsOutAndMovesOneThatDoesNot) {
  const struct {
    QColor button, highlight, highlighted_text;
    bool face_is_highlight;
  } cases[] = {
      {Qt::white, QColor(0x00, 0x00, 0x80), Qt::white, true},  // classic navy on grey-white
      {QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x82, 0xda), Qt::white, false},  // too close
      {QColor(0xef, 0xef, 0xef), QColor(0xef, 0xef, 0xef), Qt::black, false},  // the same
      {Qt::black, QColor(0x1a, 0xeb, 0xff), Qt::black, true},
      {Qt::black, Qt::black, Qt::black, false},
  };
  for (const auto& c : cases) {
    QPalette colors(c.button);
    colors.setColor(QPalette::Highlight, c.highlight);
    colors.setColor(QPalette::HighlightedText, c.highlighted_text);
    const ChosenColors chosen = ChosenColorsOf(colors);
    const std::string what =
        c.button.name().toStdString() + " / " + c.highlight.name().toStdString();
    EXPECT_EQ(chosen.face == c.highlight, c.face_is_highlight) << what;
    EXPECT_GE(ContrastRatio(chosen.face, c.button), 4.0) << what;
    EXPECT_GE(ContrastRatio(chosen.caption, chosen.face), 4.5) << what;
  }
}

}  // namespace
}  // namespace tk::qt
