// The etched frame of a group box with its caption cut into the top edge.
#pragma once

#include <QPalette>
#include <QRect>
#include <QString>

class QPainter;
class QStyle;

namespace tk::qt {

// A group box's frame: an etched outline in `r` whose top edge runs through the middle of
// `caption`, the caption cut into the line at the left, centred or at the right (`alignment`),
// in the painter's font.
void DrawFrame(QPainter& painter, const QRect& r, const QString& caption, Qt::Alignment alignment,
               const QPalette& colors, bool enabled, const QStyle* style);

}  // namespace tk::qt
