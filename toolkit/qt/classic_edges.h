// The classic 3-D look's primitives on Qt: edges, panels, faces, the focus rectangle, the check
// square and arrows, painted with solid fills only. Solid fills stay on the painting thread
// (long antialiased lines would start helper threads on the first paint and slow the window's
// start-up).
#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>

class QPainter;

namespace tk::qt {

// One pixel of 3-D edge around `r`: `top_left` on the top and left sides, `bottom_right` on
// the bottom and right ones.
void DrawEdge(QPainter& painter, const QRect& r, const QColor& top_left,
              const QColor& bottom_right);
// A one-pixel outline of `r` in `color`.
void DrawOutline(QPainter& painter, const QRect& r, const QColor& color);
// A two-pixel 3-D edge around `r`: raised (light top-left, shadowed bottom-right) or sunken
// (the other way round).
void DrawPanel(QPainter& painter, const QRect& r, const QPalette& colors, bool sunken);
// The face of a raised button in `r`, or one dark outline while it is held down.
void DrawRaisedFace(QPainter& painter, const QRect& r, const QPalette& colors, bool down);
// DrawPanel's two edges around `r` with the inside filled in `face`: five fills, each
// painted over the one before, instead of eight edges and a face.
void FillPanel(QPainter& painter, const QRect& r, const QPalette& colors, bool sunken,
               const QColor& face);
// DrawPanel's two edges around `r` as fills, each over the one before, the inside left for
// the caller to fill.
void FillPanelEdges(QPainter& painter, const QRect& r, const QPalette& colors, bool sunken);
// The dotted focus rectangle along the inside of `r`: every other pixel in `color`.
void DrawFocusRect(QPainter& painter, const QRect& r, const QColor& color);
// A check box's square in `r` (13 pixels, centred): a sunken edge around the Base colour
// (the button colour when disabled) and, when `checked`, a three-pixel-thick check mark.
void DrawCheckSquare(QPainter& painter, const QRect& r, const QPalette& colors, bool enabled,
                     bool checked);
// A solid triangle centred in `r` pointing along `arrow` (up, down, left or right), one
// pixel row per step: in a 14-pixel button, rows of 7, 5, 3 and 1 pixels.
void DrawArrow(QPainter& painter, const QRect& r, Qt::ArrowType arrow, const QColor& color);

}  // namespace tk::qt
