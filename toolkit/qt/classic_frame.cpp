#include "toolkit/qt/classic_frame.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "toolkit/qt/caption_text.h"
#include "toolkit/qt/classic_edges.h"

namespace tk::qt {

void DrawFrame(QPainter& painter, const QRect& r, const QString& caption, Qt::Alignment alignment,
               const QPalette& colors, bool enabled, const QStyle* style) {
  const QFontMetrics metrics(painter.font());
  const QRect frame = r.adjusted(0, metrics.height() / 2, 0, 0);
  // An etched line: a dark outline with a light one a pixel further in and down.
  DrawOutline(painter, frame.adjusted(1, 1, 0, 0), colors.color(QPalette::Light));
  DrawOutline(painter, frame.adjusted(0, 0, -1, -1), colors.color(QPalette::Dark));
  if (caption.isEmpty()) return;
  // A left or right caption stands one character in from the corner; a centred one may use
  // all the width between the frame's sides.
  const int gap = metrics.averageCharWidth() / 2;
  const bool centred = (alignment & Qt::AlignHCenter) != 0;
  const int margin = centred ? gap + 1 : metrics.averageCharWidth();
  const int text_width = std::min(CaptionWidth(painter, caption), r.width() - 2 * margin);
  const int left = centred                        ? (r.width() - text_width) / 2
                   : (alignment & Qt::AlignRight) ? r.width() - margin - text_width
                                                  : margin;
  const QRect text(r.left() + left, r.top(), text_width, metrics.height());
  painter.fillRect(text.adjusted(-gap, 0, gap, 0), colors.brush(QPalette::Window));
  const QPen pen = painter.pen();
  painter.setPen(QPen(colors.brush(QPalette::WindowText), pen.widthF()));
  if (!DrawCaptionText(painter, text, Qt::AlignLeft | Qt::AlignTop, caption))
    style->drawItemText(&painter, text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, colors,
                        enabled, caption, QPalette::WindowText);
  painter.setPen(pen);
}

}  // namespace tk::qt
