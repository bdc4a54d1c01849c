/*
 * Paints push buttons, check boxes and scroll bars in the classic look, while size, input and
 * state stay with the Qt base classes. Each paint handler fills a style option from its widget,
 * picks the look from the option's flags and paints from the outside in, so that a later fill
 * covers the middle of an earlier one. Both button classes finish with DrawCaption, which has to
 * come last because it draws over the completed face. A framed button at rest copies its border
 * and face from a picture held in function statics; its other states are painted afresh.
 */
#include "toolkit/qt/classic_widgets.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <algorithm>

#include "toolkit/qt/caption_text.h"
#include "toolkit/qt/chosen_colors.h"
#include "toolkit/qt/classic_edges.h"

namespace tk::qt {

void ClassicButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  DrawButton(painter, option);
}

// Geometry, state and colours come from `option` rather than the widget, which lets FramedButton
// pass the smaller rectangle inside its border.
void ClassicButton::DrawButton(QPainter& painter, const QStyleOptionButton& option) const {
  const QPalette& colors = option.palette;
  const bool chosen = (option.state & QStyle::State_On) != 0;
  // Checked wins over pressed: a checked button under the mouse keeps its sunken highlight and
  // gets no separate held look.
  const bool down = !chosen && (option.state & QStyle::State_Sunken);
  QRect r = option.rect;
  if (option.features & QStyleOptionButton::DefaultButton) {
    // The default button's dark frame, one pixel outside its bevel.
    painter.fillRect(r, colors.color(QPalette::Shadow));
    // A 75 by 23 button leaves a 73 by 21 bevel; the fills that follow cover all of the dark
    // rectangle but its outer ring.
    r.adjust(1, 1, -1, -1);
  }
  QPalette label = colors;
  if (chosen) {
    const ChosenColors chosen_colors = ChosenColorsOf(colors);
    FillPanel(painter, r, colors, /*sunken=*/true, chosen_colors.face);
    label.setColor(QPalette::ButtonText, chosen_colors.caption);
  } else {
    DrawRaisedFace(painter, r, colors, down);
  }
  // The copy keeps the state flags, so the caption still shifts and shows focus, but it is placed
  // from the bevel and takes the chosen caption colour.
  QStyleOptionButton caption = option;
  caption.rect = r;
  caption.palette = label;
  DrawCaption(painter, caption);
}

void ClassicButton::DrawCaption(QPainter& painter, const QStyleOptionButton& option) const {
  const bool moved = option.state & (QStyle::State_On | QStyle::State_Sunken);
  const QRect r = option.rect;
  // A held or chosen caption moves a pixel down and right with its face.
  const QRect text = r.adjusted(2, 2, -2, -2).translated(moved ? QPoint(1, 1) : QPoint());
  const QStyle* style = this->style();
  const int mnemonic = style->styleHint(QStyle::SH_UnderlineShortcut, &option, this)
                           ? Qt::TextShowMnemonic
                           : Qt::TextHideMnemonic;
  const QPen pen = painter.pen();
  // DrawCaptionText takes no colour, so the pen has to carry it; the caller's pen is put back
  // afterwards.
  painter.setPen(QPen(option.palette.brush(QPalette::ButtonText), pen.widthF()));
  if (!DrawCaptionText(painter, text, Qt::AlignCenter, option.text))
    style->drawItemText(&painter, text, Qt::AlignCenter | Qt::TextSingleLine | mnemonic,
                        option.palette, (option.state & QStyle::State_Enabled) != 0, option.text,
                        QPalette::ButtonText);
  painter.setPen(pen);
  // At a height of 18 the inset of 3 leaves 12 rows for the focus rectangle; at 17 the inset of 2
  // leaves 13.
  if (option.state & QStyle::State_HasFocus) {
    // One pixel in from the bevel where the face leaves room, else right inside it.
    const int inset = r.height() >= 18 ? 3 : 2;
    DrawFocusRect(painter, r.adjusted(inset, inset, -inset, -inset),
                  option.palette.color(QPalette::ButtonText));
  }
}

namespace {

// The border and raised face of a framed button of `size`, drawn in `colors` once and kept
// in the pixmap cache while the size, scale and the colours it uses stay the same.
QPixmap FramedRaisedPicture(QSize size, qreal scale, const QPalette& colors) {
  // Everything the picture depends on. A further palette role used in the drawing must be added
  // here too, or a stale picture would be reused after that colour changes.
  struct Look {
    QSize size;
    qreal scale = 0;
    QRgb colors[5] = {};
    bool operator==(const Look&) const = default;
  };
  const QPalette::ColorRole roles[] = {QPalette::Light, QPalette::Midlight, QPalette::Dark,
                                       QPalette::Shadow, QPalette::Button};
  Look look{size, scale};
  for (int i = 0; i < 5; ++i) look.colors[i] = colors.color(roles[i]).rgba();
  // Only the latest look is remembered, so buttons of two sizes painted in turn redraw the picture
  // each time. The statics have no lock and rely on painting staying on the GUI thread.
  static Look kept;
  static QPixmapCache::Key key;
  QPixmap picture;
  // A matching look is not enough, because QPixmapCache may have evicted the picture; it is then
  // drawn again.
  if (look == kept && QPixmapCache::find(key, &picture)) return picture;
  // Allocated in device pixels, while the ratio set next lets the drawing below use logical ones:
  // 80 by 24 at scale 2 gives 160 by 48.
  picture = QPixmap(size * scale);
  picture.setDevicePixelRatio(scale);
  QPainter painter(&picture);
  const QRect outer(QPoint(), size);
  FillPanelEdges(painter, outer, colors, /*sunken=*/false);
  FillPanelEdges(painter, outer.adjusted(2, 2, -2, -2), colors, /*sunken=*/true);
  const int border = FramedButton::kBorder;
  DrawRaisedFace(painter, outer.adjusted(border, border, -border, -border), colors, false);
  // Painting must end before the pixmap is shared with the cache and the caller.
  painter.end();
  kept = look;
  key = QPixmapCache::insert(picture);
  return picture;
}

}  // namespace

void FramedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Outside a raised edge, inside it a sunken one, and the button's face inside both.
  const QRect outer = rect();
  // The shared picture shows a plain raised face, so checked, held and default buttons cannot use
  // it.
  const bool raised = !(option.state & (QStyle::State_On | QStyle::State_Sunken)) &&
                      !(option.features & QStyleOptionButton::DefaultButton);
  if (raised) {
    painter.drawPixmap(0, 0, FramedRaisedPicture(size(), devicePixelRatio(), palette()));
    option.rect = outer.adjusted(kBorder, kBorder, -kBorder, -kBorder);
    DrawCaption(painter, option);
    return;
  }
  FillPanelEdges(painter, outer, palette(), /*sunken=*/false);
  FillPanelEdges(painter, outer.adjusted(2, 2, -2, -2), palette(), /*sunken=*/true);
  // An 80 by 24 button keeps a 72 by 16 face; if it is the default one, DrawButton takes another
  // pixel off each side.
  option.rect = outer.adjusted(kBorder, kBorder, -kBorder, -kBorder);
  DrawButton(painter, option);
}

void ClassicCheckBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QStyle* style = this->style();
  // The partly checked state (State_NoChange) gets the same mark as a checked box.
  DrawCheckSquare(painter, style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this),
                  option.palette, (option.state & QStyle::State_Enabled) != 0,
                  (option.state & (QStyle::State_On | QStyle::State_NoChange)) != 0);
  // Only the copy's rectangle changes, since the focus rectangle below is still worked out from
  // the whole box in `option`.
  QStyleOptionButton label = option;
  label.rect = style->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
  style->drawControl(QStyle::CE_CheckBoxLabel, &label, &painter, this);
  if (option.state & QStyle::State_HasFocus)
    DrawFocusRect(painter, style->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, this),
                  option.palette.color(QPalette::WindowText));
}

void ClassicScrollBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QPalette& colors = palette();
  const auto part_rect = [&](QStyle::SubControl part) {
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
  };
  const auto held = [&](QStyle::SubControl part) {
    return (option.activeSubControls & part) && (option.state & QStyle::State_Sunken);
  };
  // The trough goes down first across the whole widget; the buttons and thumb then cover their own
  // parts.
  painter.fillRect(rect(), colors.color(QPalette::Midlight));
  // A range such as 0 to 0 has nowhere to scroll, so the arrows turn Dark and the thumb is left
  // out, as they are for a disabled bar.
  const bool scrollable = isEnabled() && option.maximum > option.minimum;
  const QColor arrow_color = colors.color(scrollable ? QPalette::ButtonText : QPalette::Dark);
  const bool vertical = orientation() == Qt::Vertical;
  const struct {
    QStyle::SubControl part;
    Qt::ArrowType arrow;
  } arrows[] = {
      {QStyle::SC_ScrollBarSubLine, vertical ? Qt::UpArrow : Qt::LeftArrow},
      {QStyle::SC_ScrollBarAddLine, vertical ? Qt::DownArrow : Qt::RightArrow},
  };
  for (const auto& [part, arrow] : arrows) {
    const QRect button = part_rect(part);
    // A style may give a scroll bar no arrow buttons and return an empty rectangle for them.
    if (button.isEmpty()) continue;
    const bool down = scrollable && held(part);
    DrawRaisedFace(painter, button, colors, down);
    DrawArrow(painter, down ? button.translated(1, 1) : button, arrow, arrow_color);
  }
  if (scrollable) DrawRaisedFace(painter, part_rect(QStyle::SC_ScrollBarSlider), colors, false);
}

}  // namespace tk::qt
