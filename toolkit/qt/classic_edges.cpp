#include "toolkit/qt/classic_edges.h"

#include <QPainter>

namespace tk::qt {

void DrawEdge(QPainter& painter, const QRect& r, const QColor& top_left,
              const QColor& bottom_right) {
  if (r.width() < 2 || r.height() < 2) return;
  painter.fillRect(r.left(), r.top(), r.width() - 1, 1, top_left);
  painter.fillRect(r.left(), r.top() + 1, 1, r.height() - 2, top_left);
  painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottom_right);
  painter.fillRect(r.right(), r.top(), 1, r.height() - 1, bottom_right);
}

void DrawOutline(QPainter& painter, const QRect& r, const QColor& color) {
  DrawEdge(painter, r, color, color);
}

namespace {

using EdgePainter = void (*)(QPainter&, const QRect&, const QColor&, const QColor&);

// The two edges of a 3-D panel, each drawn by `edge`: raised is light over shadow outside and
// midlight over dark inside; sunken is dark over light outside and shadow over midlight inside.
void PanelEdges(QPainter& painter, const QRect& r, const QPalette& colors, bool sunken,
                EdgePainter edge) {
  const QColor light = colors.color(QPalette::Light), midlight = colors.color(QPalette::Midlight);
  const QColor dark = colors.color(QPalette::Dark), shadow = colors.color(QPalette::Shadow);
  const QRect inner = r.adjusted(1, 1, -1, -1);
  if (sunken) {
    edge(painter, r, dark, light);
    edge(painter, inner, shadow, midlight);
  } else {
    edge(painter, r, light, shadow);
    edge(painter, inner, midlight, dark);
  }
}

}  // namespace

void DrawPanel(QPainter& painter, const QRect& r, const QPalette& colors, bool sunken) {
  PanelEdges(painter, r, colors, sunken, DrawEdge);
}

namespace {

// DrawEdge's edge around `r` for a caller that fills the inside afterwards: `bottom_right`
// over all of `r`, then `top_left` over all but its last row and column.
void FillEdge(QPainter& painter, const QRect& r, const QColor& top_left,
              const QColor& bottom_right) {
  if (r.width() < 2 || r.height() < 2) return;
  painter.fillRect(r, bottom_right);
  painter.fillRect(r.left(), r.top(), r.width() - 1, r.height() - 1, top_left);
}

}  // namespace

void FillPanelEdges(QPainter& painter, const QRect& r, const QPalette& colors, bool sunken) {
  PanelEdges(painter, r, colors, sunken, FillEdge);
}

void FillPanel(QPainter& painter, const QRect& r, const QPalette& colors, bool sunken,
               const QColor& face) {
  FillPanelEdges(painter, r, colors, sunken);
  painter.fillRect(r.adjusted(2, 2, -2, -2), face);
}

void DrawRaisedFace(QPainter& painter, const QRect& r, const QPalette& colors, bool down) {
  const QColor face = colors.color(QPalette::Button);
  if (!down) return FillPanel(painter, r, colors, /*sunken=*/false, face);
  painter.fillRect(r, colors.color(QPalette::Dark));
  painter.fillRect(r.adjusted(1, 1, -1, -1), face);
}

void DrawFocusRect(QPainter& painter, const QRect& r, const QColor& color) {
  if (r.width() < 1 || r.height() < 1) return;
  const QBrush dots(color, Qt::Dense4Pattern);  // a checkerboard: every other pixel
  painter.fillRect(r.left(), r.top(), r.width(), 1, dots);
  painter.fillRect(r.left(), r.bottom(), r.width(), 1, dots);
  painter.fillRect(r.left(), r.top() + 1, 1, r.height() - 2, dots);
  painter.fillRect(r.right(), r.top() + 1, 1, r.height() - 2, dots);
}

void DrawCheckSquare(QPainter& painter, const QRect& r, const QPalette& colors, bool enabled,
                     bool checked) {
  constexpr int kSquare = 13;
  const int side = std::min({kSquare, r.width(), r.height()});
  const QRect square(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side,
                     side);
  FillPanel(painter, square, colors,
            /*sunken=*/true, colors.color(enabled ? QPalette::Base : QPalette::Button));
  if (!checked) return;
  // Seven columns of three pixels, down for three columns and up for four: a tick in the
  // middle of the 9-pixel inside.
  const QColor mark = colors.color(enabled ? QPalette::Text : QPalette::Dark);
  const QPoint origin = square.topLeft() + QPoint((side - 7) / 2, (side - 7) / 2);
  for (int column = 0; column < 7; ++column) {
    const int top = column <= 2 ? 2 + column : 6 - column;
    painter.fillRect(origin.x() + column, origin.y() + top, 1, 3, mark);
  }
}

void DrawArrow(QPainter& painter, const QRect& r, Qt::ArrowType arrow, const QColor& color) {
  const int rows = std::max(2, std::min(r.width(), r.height()) / 4);
  const bool vertical = arrow == Qt::UpArrow || arrow == Qt::DownArrow;
  const bool toward_start = arrow == Qt::UpArrow || arrow == Qt::LeftArrow;
  const QPoint centre = r.center();
  for (int row = 0; row < rows; ++row) {
    // Row 0 is the tip, one pixel; each row further is two pixels wider.
    const int step = (toward_start ? row : rows - 1 - row) - rows / 2;
    if (vertical)
      painter.fillRect(centre.x() - row, centre.y() + step, 2 * row + 1, 1, color);
    else
      painter.fillRect(centre.x() + step, centre.y() - row, 1, 2 * row + 1, color);
  }
}

}  // namespace tk::qt
