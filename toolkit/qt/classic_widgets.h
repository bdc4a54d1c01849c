// The widgets in the panel's classic 3-D look: the push buttons (plain, chosen and framed),
// the check boxes and the scroll bars. Only the drawing is their own.
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>

class QPainter;
class QStyleOptionButton;

namespace tk::qt {

// A push button in the classic look: a raised bevel, one more dark outline around the
// default button, a sunken bevel while held down, the caption with its mnemonic underlined
// and a dotted focus rectangle. A checkable one stays down while checked, its face then
// filled with the highlight (ChosenColorsOf) so that the chosen one of a group shows at a
// glance, in a dark or high-contrast palette too. Only the drawing is its own: size, focus,
// keys and clicks are the push button's.
class ClassicButton : public QPushButton {
  Q_OBJECT  // a class name of its own, by which assistive tools' interfaces are chosen

      public : using QPushButton::QPushButton;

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
  Q_OBJECT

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
  Q_OBJECT

 public:
  using QCheckBox::QCheckBox;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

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
