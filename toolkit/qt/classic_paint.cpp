#include "toolkit/qt/classic_paint.h"

#include "toolkit/qt/caption_text.h"

#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>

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

// DrawPanel's edges as FillEdge draws them, the inside left for the caller.
void FillPanelEdges(QPainter& painter, const QRect& r, const QPalette& colors, bool sunken) {
  PanelEdges(painter, r, colors, sunken, FillEdge);
}

}  // namespace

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

namespace {

// The desktop's style with a gap of 3 pixels between a check box and its caption, so that
// "Enable" fits beside its box in a column's width.
class NarrowCheckSpacing : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_CheckBoxLabelSpacing) return 3;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

// One NarrowCheckSpacing per dialog window, kept as a child of `window`. (A style sheet
// would do the same but route all of the box's painting through the slower style-sheet
// style.)
QStyle* NarrowCheckStyle(QWidget* window) {
  static const QString kName = QStringLiteral("narrow-check-spacing");
  if (auto* style = window->findChild<NarrowCheckSpacing*>(kName, Qt::FindDirectChildrenOnly))
    return style;
  auto* style = new NarrowCheckSpacing;
  style->setObjectName(kName);
  style->setParent(window);
  return style;
}

namespace {

double Luminance(const QColor& color) {
  const auto channel = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = color.toRgb();
  return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
         0.0722 * channel(rgb.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double share) {
  const auto mix = [share](float a, float b) { return a + (b - a) * static_cast<float>(share); };
  return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                          mix(from.blueF(), to.blueF()));
}

// The better reading of black and white on `background`.
QColor BlackOrWhiteOn(const QColor& background) {
  const QColor black(Qt::black), white(Qt::white);
  return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ChosenColors ChosenColorsOf(const QPalette& colors) {
  // 4:1 from the button colour: a style that lightens or shades its faces a little (Fusion
  // lightens a dark one by a fifth) still leaves 3:1 between a chosen face and the others.
  constexpr double kFaceContrast = 4.0, kCaptionContrast = 4.5;
  const QColor button = colors.color(QPalette::Button);
  const QColor highlight = colors.color(QPalette::Highlight);
  const QColor away = BlackOrWhiteOn(button);
  QColor face = highlight;
  for (int step = 1; step <= 20 && ContrastRatio(face, button) < kFaceContrast; ++step)
    face = Mix(highlight, away, step / 20.0);
  QColor caption = colors.color(QPalette::HighlightedText);
  if (ContrastRatio(caption, face) < kCaptionContrast) caption = BlackOrWhiteOn(face);
  return ChosenColors{face, caption};
}

void ClassicButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  DrawButton(painter, option);
}

void ClassicButton::DrawButton(QPainter& painter, const QStyleOptionButton& option) const {
  const QPalette& colors = option.palette;
  const bool chosen = (option.state & QStyle::State_On) != 0;
  const bool down = !chosen && (option.state & QStyle::State_Sunken);
  QRect r = option.rect;
  if (option.features & QStyleOptionButton::DefaultButton) {
    // The default button's dark frame, one pixel outside its bevel.
    painter.fillRect(r, colors.color(QPalette::Shadow));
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
  painter.setPen(QPen(option.palette.brush(QPalette::ButtonText), pen.widthF()));
  if (!DrawCaptionText(painter, text, Qt::AlignCenter, option.text))
    style->drawItemText(&painter, text, Qt::AlignCenter | Qt::TextSingleLine | mnemonic,
                        option.palette, (option.state & QStyle::State_Enabled) != 0, option.text,
                        QPalette::ButtonText);
  painter.setPen(pen);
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
  static Look kept;
  static QPixmapCache::Key key;
  QPixmap picture;
  if (look == kept && QPixmapCache::find(key, &picture)) return picture;
  picture = QPixmap(size * scale);
  picture.setDevicePixelRatio(scale);
  QPainter painter(&picture);
  const QRect outer(QPoint(), size);
  FillPanelEdges(painter, outer, colors, /*sunken=*/false);
  FillPanelEdges(painter, outer.adjusted(2, 2, -2, -2), colors, /*sunken=*/true);
  const int border = FramedButton::kBorder;
  DrawRaisedFace(painter, outer.adjusted(border, border, -border, -border), colors, false);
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
  option.rect = outer.adjusted(kBorder, kBorder, -kBorder, -kBorder);
  DrawButton(painter, option);
}

void ClassicCheckBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QStyle* style = this->style();
  DrawCheckSquare(painter, style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this),
                  option.palette, (option.state & QStyle::State_Enabled) != 0,
                  (option.state & (QStyle::State_On | QStyle::State_NoChange)) != 0);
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
  painter.fillRect(rect(), colors.color(QPalette::Midlight));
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
    if (button.isEmpty()) continue;
    const bool down = scrollable && held(part);
    DrawRaisedFace(painter, button, colors, down);
    DrawArrow(painter, down ? button.translated(1, 1) : button, arrow, arrow_color);
  }
  if (scrollable) DrawRaisedFace(painter, part_rect(QStyle::SC_ScrollBarSlider), colors, false);
}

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
