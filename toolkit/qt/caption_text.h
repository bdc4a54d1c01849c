// Single-line captions drawn from a layout that is made once per text and font: a column of
// value buttons "1".."12" beside another, or four "Enable" boxes, shape each caption once
// instead of at every paint, and draw it exactly as QPainter::drawText would. The layouts are
// QTextLayouts kept in a QCache: a QStaticText draws a kept caption about an eighth faster
// but costs a third more to make, and would be a second layout besides the one that
// measures the caption, so start-up, which draws each caption once, would pay for it.
#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace tk::qt {

// Draws `text` in `r` as painter.drawText(r, alignment | Qt::TextSingleLine, text) does, in the
// painter's font and pen, from a kept layout: DrawCaptionText(p, r, Qt::AlignCenter, "12")
// shapes "12" on its first paint only. Returns false, drawing nothing, for what it leaves to
// drawText: a mnemonic or tab, a line break, blanks at either end, right or justified
// alignment, a right-to-left painter and a decorated (underlined, struck) font.
bool DrawCaptionText(QPainter& painter, const QRect& r, int alignment, const QString& text);
// The width of `text` in the painter's font, QFontMetrics::horizontalAdvance's figure, from the
// layout that DrawCaptionText draws it from (so that measuring and drawing shape it once), or
// the font metrics' for a text that DrawCaptionText leaves to drawText.
int CaptionWidth(const QPainter& painter, const QString& text);

}  // namespace tk::qt
