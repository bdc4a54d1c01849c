#include "toolkit/qt/chosen_colors.h"

#include <gtest/gtest.h>

namespace tk::qt {
namespace {

// The rule itself is tested in toolkit_test; here, that a palette's Button, Highlight and
// HighlightedText roles reach it, and no other. Each palette's Window is black, which would
// send the face towards white if it were read for the button.
TEST(ChosenColorsOf, ReadsTheButtonHighlightAndHighlightedTextOfThePalette) {
  struct Case {
    const char* what;
    QColor button, highlight, highlighted_text;
    QColor face, caption;  // worked out by hand from the rule
  };
  const Case cases[] = {
      // 1.5:1 from the button: taken 8 twentieths towards black (4.02:1); its dark text then
      // reads at less than 4.5:1, black at 4.59:1.
      {"light blue on near-white", QColor(0xf0, 0xf0, 0xf0), QColor(0x99, 0xc9, 0xef),
       QColor(0x20, 0x10, 0x00), QColor(0x5c, 0x79, 0x8f), QColor(0x00, 0x00, 0x00)},
      // 14:1 from the button and 15:1 under its pale yellow text: both kept as they are.
      {"navy on near-white", QColor(0xf0, 0xf0, 0xf0), QColor(0x00, 0x00, 0x80),
       QColor(0xff, 0xff, 0xcc), QColor(0x00, 0x00, 0x80), QColor(0xff, 0xff, 0xcc)},
      // A dark palette: 2 twentieths towards white (4.18:1), black on it (7.16:1).
      {"blue on dark grey", QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x82, 0xda),
       QColor(0xff, 0xff, 0xff), QColor(0x55, 0x9b, 0xe1), QColor(0x00, 0x00, 0x00)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QPalette colors(c.button);
    colors.setColor(QPalette::Highlight, c.highlight);
    colors.setColor(QPalette::HighlightedText, c.highlighted_text);
    colors.setColor(QPalette::Window, Qt::black);
    const ChosenColors chosen = ChosenColorsOf(colors);
    EXPECT_EQ(chosen.face, c.face) << chosen.face.name().toStdString();
    EXPECT_EQ(chosen.caption, c.caption) << chosen.caption.name().toStdString();
  }
  EXPECT_NEAR(ContrastRatio(Qt::white, QColor(0x76, 0x76, 0x76)), 4.54, 0.01);
}

}  // namespace
}  // namespace tk::qt
