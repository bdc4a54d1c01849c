/*
 * Draws each caption on a small picture twice, once through DrawCaptionText and once through
 * QPainter::drawText, and wants the two pictures equal pixel for pixel. Captions that
 * DrawCaptionText declines must bring back false, and CaptionWidth is held to the font metrics'
 * figure. Drawn sets up the same painter for both sides of a comparison, so a difference can come
 * only from the drawing call.
 */
#include "toolkit/qt/caption_text.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <iterator>
#include <vector>

namespace tk::qt {
namespace {

// A 48x20 picture in a button's face colour, drawn on by `draw` in black.
template <typename Draw>
QImage Drawn(const QFont& font, Draw draw) {
  QImage image(48, 20, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(0xd4, 0xd0, 0xc8));
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // DrawCaptionText declines any other direction, so the direction is set here instead of being
  // left to the default.
  painter.setLayoutDirection(Qt::LeftToRight);  // as a left-to-right widget paints
  draw(painter);
  return image;
}

QFont DialogFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPointSize(8);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

TEST(DrawCaptionText, DrawsTheSamePixelsAsDrawText) {
  // Both rectangles leave a margin inside the 48x20 picture (`face` ends 4 pixels short of the
  // right edge), so ink that strays outside the rectangle shows up in the comparison.
  const QRect face(4, 3, 40, 14), narrow(4, 3, 9, 8);
  struct Case {
    const char* text;
    QRect r;
    int alignment;
    // Read only where `text` is null: it owns a caption made at run time.
    QString number;
  };
  const Case cases[] = {
      {"12", face, Qt::AlignCenter},
      {"+", face, Qt::AlignCenter},
      {"100", face, Qt::AlignCenter},
      {"Enable", face, Qt::AlignLeft | Qt::AlignTop},
      {"Your Parameters", face, Qt::AlignLeft | Qt::AlignVCenter},
      {"Roll 'em", face, Qt::AlignCenter},
      {"100", narrow, Qt::AlignCenter},  // cut at the edges
      {"AVAWAY", narrow, Qt::AlignLeft | Qt::AlignBottom},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  for (int value = 0; value <= 100; ++value)  // the value buttons' captions, placed unshaped
    all.push_back(Case{nullptr, face, Qt::AlignCenter, QString::number(value)});
  all.push_back(Case{nullptr, face, Qt::AlignCenter, QStringLiteral("-")});
  // Signs among digits still count as a value caption, so this one too is placed glyph by glyph.
  all.push_back(Case{nullptr, face, Qt::AlignCenter, QStringLiteral("+12-3")});
  const QFont font = DialogFont();
  for (int pass = 0; pass < 2; ++pass) {  // the second pass draws from the kept layouts
    for (const Case& c : all) {
      const QString text = c.text ? QString::fromUtf8(c.text) : c.number;
      const QImage expected = Drawn(font, [&](QPainter& p) {
        // No case holds '&', so the mnemonic flag changes nothing in the expected picture.
        p.drawText(c.r, c.alignment | Qt::TextSingleLine | Qt::TextShowMnemonic, text);
      });
      const QImage drawn = Drawn(font, [&](QPainter& p) {
        EXPECT_TRUE(DrawCaptionText(p, c.r, c.alignment, text)) << text.toStdString();
      });
      EXPECT_EQ(drawn, expected) << text.toStdString() << " pass " << pass;
    }
  }
}

TEST(DrawCaptionText, LeavesMnemonicsBreaksBlanksAndRightAlignmentToDrawText) {
  const QFont font = DialogFont();
  const QRect face(4, 3, 40, 14);
  // The last two differ from an accepted "12" in alignment alone. The empty text is declined
  // before its first and last characters are looked at.
  const std::pair<const char*, int> cases[] = {
      {"E&xit", Qt::AlignCenter}, {"a\nb", Qt::AlignCenter}, {"a\tb", Qt::AlignCenter},
      {" 2", Qt::AlignCenter},    {"2 ", Qt::AlignCenter},   {"", Qt::AlignCenter},
      {"12", Qt::AlignRight},     {"12", Qt::AlignJustify},
  };
  for (const auto& [text, alignment] : cases) {
    // The bare background: a call that returned false after painting something would fail against
    // it.
    const QImage untouched = Drawn(font, [](QPainter&) {});
    const QImage drawn = Drawn(font, [&](QPainter& p) {
      EXPECT_FALSE(DrawCaptionText(p, face, alignment, QString::fromUtf8(text))) << text;
    });
    EXPECT_EQ(drawn, untouched) << text;
  }
  const QImage right_to_left = Drawn(font, [&](QPainter& p) {
    p.setLayoutDirection(Qt::RightToLeft);
    EXPECT_FALSE(DrawCaptionText(p, face, Qt::AlignCenter, QStringLiteral("12")));
  });
  QFont underlined = font;
  underlined.setUnderline(true);
  Drawn(underlined, [&](QPainter& p) {
    EXPECT_FALSE(DrawCaptionText(p, face, Qt::AlignCenter, QStringLiteral("12")));
  });
}

TEST(CaptionWidth, IsTheFontMetricsAdvance) {
  const QFont font = DialogFont();
  // "E&xit" takes the font metrics branch; the others are measured from the kept layout and
  // rounded to whole pixels.
  for (const char* text : {"Your Parameters", "Results", "Size:", "E&xit", "AVAWAY"}) {
    Drawn(font, [&](QPainter& p) {
      EXPECT_EQ(CaptionWidth(p, QString::fromUtf8(text)),
                QFontMetrics(p.font()).horizontalAdvance(QString::fromUtf8(text)))
          << text;
    });
  }
}

}  // namespace
}  // namespace tk::qt
