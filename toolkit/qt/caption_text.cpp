#include "toolkit/qt/caption_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <memory>
#include <vector>

namespace tk::qt {
namespace {

// One caption laid out on a single line from the left, as drawText lays it out.
struct KeptCaption {
  QString text;
  QFont font;
  QTextLayout layout;
};

// Captions of one window's controls are few; beyond this many the oldest half goes.
constexpr size_t kKeptCaptions = 96;

bool LeftToDrawText(const QPainter& painter, int alignment, const QString& text) {
  if (text.isEmpty() || text.front().isSpace() || text.back().isSpace()) return true;
  if (painter.layoutDirection() != Qt::LeftToRight) return true;
  if (alignment & (Qt::AlignRight | Qt::AlignJustify)) return true;
  const QFont& font = painter.font();
  if (font.underline() || font.overline() || font.strikeOut()) return true;
  for (const QChar c : text) {
    // '&' marks a mnemonic; 0x9c separates length variants; the others break or tab.
    if (c == u'&' || c == u'\t' || c == u'\n' || c == u'\r' || c == QChar(0x9c) ||
        c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      return true;
  }
  return false;
}

const QTextLayout& LayoutOf(const QString& text, const QFont& font) {
  static std::vector<std::unique_ptr<KeptCaption>> kept;
  for (const auto& caption : kept)
    if (caption->text == text && caption->font == font) return caption->layout;
  if (kept.size() >= kKeptCaptions) kept.erase(kept.begin(), kept.begin() + kKeptCaptions / 2);
  std::unique_ptr<KeptCaption> caption(new KeptCaption{text, font, QTextLayout(text, font)});
  QTextLayout& layout = caption->layout;
  QTextOption option(Qt::AlignLeft);
  option.setTextDirection(Qt::LeftToRight);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(0x01000000);  // never wraps
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  kept.push_back(std::move(caption));
  return kept.back()->layout;
}

}  // namespace

bool DrawCaptionText(QPainter& painter, const QRect& r, int alignment, const QString& text) {
  if (LeftToDrawText(painter, alignment, text)) return false;
  const QTextLine line = LayoutOf(text, painter.font()).lineAt(0);
  const QRectF area(r);
  const qreal height = line.ascent() + line.descent();
  const qreal yoff = (alignment & Qt::AlignBottom)    ? area.height() - height
                     : (alignment & Qt::AlignVCenter) ? (area.height() - height) / 2
                                                      : 0;
  const bool centred = (alignment & Qt::AlignHCenter) != 0;
  const qreal width = line.naturalTextWidth();
  const QRectF bounds(area.x() + (centred ? (area.width() - width) / 2 : 0), area.y() + yoff, width,
                      height);
  // Text that overflows its rectangle is cut at the rectangle's edges, as drawText cuts it.
  const bool clip = !area.contains(bounds);
  if (clip) {
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
  }
  const qreal xoff = centred ? (area.width() - line.horizontalAdvance()) / 2 : 0;
  line.draw(&painter, QPointF(area.x() + xoff, area.y() + yoff));
  if (clip) painter.restore();
  return true;
}

int CaptionWidth(const QPainter& painter, const QString& text) {
  if (LeftToDrawText(painter, Qt::AlignLeft, text))
    return QFontMetrics(painter.font()).horizontalAdvance(text);
  return qRound(LayoutOf(text, painter.font()).lineAt(0).naturalTextWidth());
}

}  // namespace tk::qt
