#include "toolkit/qt/caption_text.h"

#include <QCache>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

namespace tk::qt {
namespace {

// What a kept caption is kept under: its text and font.
struct CaptionKey {
  QString text;
  QFont font;
  friend bool operator==(const CaptionKey&, const CaptionKey&) = default;
};

size_t qHash(const CaptionKey& key, size_t seed = 0) {
  return ::qHash(key.text, seed) ^ ::qHash(key.font, seed);
}

// Captions of one window's controls are few; beyond this many the least recently used go.
constexpr qsizetype kKeptCaptions = 96;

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

// One caption laid out on a single line from the left, as drawText lays it out, kept per
// text and font.
const QTextLayout& LayoutOf(const QString& text, const QFont& font) {
  static QCache<CaptionKey, QTextLayout> kept(kKeptCaptions);
  const CaptionKey key{text, font};
  if (const QTextLayout* layout = kept.object(key)) return *layout;
  auto* made = new QTextLayout(text, font);
  QTextLayout& layout = *made;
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
  kept.insert(key, made);
  return layout;
}

}  // namespace

namespace {

// A value caption, such as "12", "100", "+" or "-": digits and signs, which the font sets one
// after the other at their own advances, kerned and joined with nothing.
bool IsValueCaption(const QString& text) {
  for (const QChar c : text)
    if (!(c.isDigit() && c.unicode() < 0x80) && c != u'+' && c != u'-') return false;
  return true;
}

// A caption's glyphs, each at its pen position on the baseline, the extent of its line and
// the pixels its glyphs can cover, a pixel wider all round (from the line's top left).
struct PlacedCaption {
  QGlyphRun glyphs;
  qreal ascent = 0, descent = 0, width = 0;
  QRectF ink;
};

// A value caption placed glyph by glyph at the font's advances (what shaping would do to it),
// kept per text and font.
const PlacedCaption& PlacedValueCaption(const QString& text, const QFont& font) {
  static QCache<CaptionKey, PlacedCaption> kept(kKeptCaptions);
  const CaptionKey key{text, font};
  if (const PlacedCaption* placed = kept.object(key)) return *placed;
  const QRawFont raw = QRawFont::fromFont(font);
  const QList<quint32> indexes = raw.glyphIndexesForString(text);
  const QList<QPointF> advances = raw.advancesForGlyphIndexes(indexes);
  PlacedCaption placed{QGlyphRun(), raw.ascent(), raw.descent(), 0, QRectF()};
  QList<QPointF> positions;
  QPointF pen(0, raw.ascent());
  for (qsizetype i = 0; i < advances.size(); ++i) {
    positions.append(pen);
    placed.ink |= raw.boundingRect(indexes[i]).translated(pen).adjusted(-1, -1, 1, 1);
    pen += advances[i];
  }
  placed.width = pen.x();
  placed.glyphs.setRawFont(raw);
  placed.glyphs.setGlyphIndexes(indexes);
  placed.glyphs.setPositions(positions);
  auto* made = new PlacedCaption(std::move(placed));
  kept.insert(key, made);
  return *made;
}

// Draws a caption that is `width` wide and `height` high (`advance` wide with trailing
// blanks) in `r` by `alignment`, cut at the edges of `r` when it overflows, calling
// `draw` with the caption's top left corner. A caption whose `ink` (the pixels its glyphs
// can cover, from that corner) lies inside `r` is drawn uncut: nothing of it is outside.
template <typename Draw>
void DrawAligned(QPainter& painter, const QRect& r, int alignment, qreal width, qreal advance,
                 qreal height, const QRectF& ink, Draw draw) {
  const QRectF area(r);
  const qreal yoff = (alignment & Qt::AlignBottom)    ? area.height() - height
                     : (alignment & Qt::AlignVCenter) ? (area.height() - height) / 2
                                                      : 0;
  const bool centred = (alignment & Qt::AlignHCenter) != 0;
  const QRectF bounds(area.x() + (centred ? (area.width() - width) / 2 : 0), area.y() + yoff, width,
                      height);
  const qreal xoff = centred ? (area.width() - advance) / 2 : 0;
  const QPointF top_left(area.x() + xoff, area.y() + yoff);
  const bool clip =
      !area.contains(bounds) && (ink.isNull() || !area.contains(ink.translated(top_left)));
  if (clip) {
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
  }
  draw(top_left);
  if (clip) painter.restore();
}

}  // namespace

bool DrawCaptionText(QPainter& painter, const QRect& r, int alignment, const QString& text) {
  if (LeftToDrawText(painter, alignment, text)) return false;
  if (IsValueCaption(text)) {
    const PlacedCaption& placed = PlacedValueCaption(text, painter.font());
    DrawAligned(painter, r, alignment, placed.width, placed.width, placed.ascent + placed.descent,
                placed.ink,
                [&](QPointF top_left) { painter.drawGlyphRun(top_left, placed.glyphs); });
    return true;
  }
  const QTextLine line = LayoutOf(text, painter.font()).lineAt(0);
  DrawAligned(painter, r, alignment, line.naturalTextWidth(), line.horizontalAdvance(),
              line.ascent() + line.descent(), QRectF(),
              [&](QPointF top_left) { line.draw(&painter, top_left); });
  return true;
}

int CaptionWidth(const QPainter& painter, const QString& text) {
  if (LeftToDrawText(painter, Qt::AlignLeft, text))
    return QFontMetrics(painter.font()).horizontalAdvance(text);
  return qRound(LayoutOf(text, painter.font()).lineAt(0).naturalTextWidth());
}

}  // namespace tk::qt
