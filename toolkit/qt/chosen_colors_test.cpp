#include "toolkit/qt/chosen_colors.h"

#include <gtest/gtest.h>

#include "toolkit/chosen_colors.h"

namespace tk::qt {
namespace {

// The rule itself is tested in toolkit_test; here, that a palette's roles reach it.
TEST(ChosenColorsOf, ReadsTheButtonHighlightAndHighlightedTextOfThePalette) {
  QPalette colors(QColor(0xf0, 0xf0, 0xf0));
  colors.setColor(QPalette::Highlight, QColor(0x99, 0xc9, 0xef));
  colors.setColor(QPalette::HighlightedText, QColor(0x20, 0x10, 0x00));
  colors.setColor(QPalette::Window, Qt::black);  // not the button: no part in the rule
  const ChosenColors chosen = ChosenColorsOf(colors);
  const tk::ChosenColors want =
      tk::ChosenColorsOf({0xf0, 0xf0, 0xf0}, {0x99, 0xc9, 0xef}, {0x20, 0x10, 0x00});
  EXPECT_EQ(chosen.face, QColor(want.face.r, want.face.g, want.face.b));
  EXPECT_EQ(chosen.caption, QColor(want.caption.r, want.caption.g, want.caption.b));
  EXPECT_NE(chosen.face, colors.color(QPalette::Highlight));  // 1.5:1: moved
  EXPECT_NEAR(ContrastRatio(Qt::white, QColor(0x76, 0x76, 0x76)), 4.54, 0.01);
}

}  // namespace
}  // namespace tk::qt
