// The panel's classic 3-D look on Qt: edges, panels and arrows painted with solid fills, the
// push buttons (plain, chosen and framed), the check boxes, the etched frame boxes, the
// scroll bars and the narrow check box spacing. Solid fills stay on the painting thread (long
// antialiased lines would start helper threads on the first paint and slow the window's start-up).
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>

class QPainter;
class QStyle;
class QStyleOptionButton;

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
// The dotted focus rectangle along the inside of `r`: every other pixel in `color`.
void DrawFocusRect(QPainter& painter, const QRect& r, const QColor& color);
// A check box's square in `r` (13 pixels, centred): a sunken edge around the Base colour
// (the button colour when disabled) and, when `checked`, a three-pixel-thick check mark.
void DrawCheckSquare(QPainter& painter, const QRect& r, const QPalette& colors, bool enabled,
                     bool checked);
// A solid triangle centred in `r` pointing along `arrow` (up, down, left or right), one
// pixel row per step: in a 14-pixel button, rows of 7, 5, 3 and 1 pixels.
void DrawArrow(QPainter& painter, const QRect& r, Qt::ArrowType arrow, const QColor& color);

// The desktop's style with a gap of 3 pixels between a check box and its caption, one per
// dialog window, kept as a child of `window`; "Enable" then fits beside its box.
QStyle* NarrowCheckStyle(QWidget* window);

// WCAG contrast ratio of two opaque colours, from 1 (the same luminance) to 21 (black and
// white): ContrastRatio(Qt::white, QColor(0x76, 0x76, 0x76)) is about 4.54.
double ContrastRatio(const QColor& a, const QColor& b);

// The face and caption colours of a chosen push-like button.
struct ChosenColors {
  QColor face, caption;
};
// A chosen button's colours in `colors` (its current group): the highlight, taken towards
// black or white until it stands 4:1 from the button colour (3:1 from a face that a style
// shades a little), under the highlighted text, or black or white where that reads better.
ChosenColors ChosenColorsOf(const QPalette& colors);

// A push button in the classic look: a raised bevel, one more dark outline around the
// default button, a sunken bevel while held down, the caption with its mnemonic underlined
// and a dotted focus rectangle. A checkable one stays down while checked, its face then
// filled with the highlight (ChosenColorsOf) so that the chosen one of a group shows at a
// glance, in a dark or high-contrast palette too. Only the drawing is its own: size, focus,
// keys and clicks are the push button's.
class ClassicButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Draws the button into `option.rect`.
  void DrawButton(QPainter& painter, const QStyleOptionButton& option) const;
  // Draws the caption (a pixel down and right when held or chosen) and the focus rectangle
  // inside the bevel that fills `option.rect`, in `option.palette`'s button text colour.
  void DrawCaption(QPainter& painter, const QStyleOptionButton& option) const;
};

// A classic button with a double border, an outer raised and an inner sunken edge, around
// its face. A raised one copies its border and face from a picture drawn once per size and
// palette: a column of value buttons shares one.
class FramedButton : public ClassicButton {
 public:
  using ClassicButton::ClassicButton;
  // Pixels of border on each side: two for each edge.
  static constexpr int kBorder = 4;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A check box whose square is the classic sunken one with a check mark (DrawCheckSquare);
// its caption, focus and spacing are the style's.
class ClassicCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A group box's frame: an etched outline in `r` whose top edge runs through the middle of
// `caption`, the caption cut into the line at the left, centred or at the right (`alignment`),
// in the painter's font.
void DrawFrame(QPainter& painter, const QRect& r, const QString& caption, Qt::Alignment alignment,
               const QPalette& colors, bool enabled, const QStyle* style);

// A scroll bar in the panel's 3-D look: raised arrow buttons and thumb over a light trough,
// the arrows greyed and no thumb while there is nothing to scroll. Painted with solid fills
// only, which stay on the painting thread (long antialiased lines would start helper
// threads on the first paint and slow the window's start-up).
class ClassicScrollBar : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tk::qt
