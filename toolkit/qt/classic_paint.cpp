#include "toolkit/qt/classic_paint.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <algorithm>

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

void DrawPanel(QPainter& painter, const QRect& r, const QPalette& colors, bool sunken) {
  const QColor light = colors.color(QPalette::Light), midlight = colors.color(QPalette::Midlight);
  const QColor dark = colors.color(QPalette::Dark), shadow = colors.color(QPalette::Shadow);
  const QRect inner = r.adjusted(1, 1, -1, -1);
  if (sunken) {
    DrawEdge(painter, r, dark, light);
    DrawEdge(painter, inner, shadow, midlight);
  } else {
    DrawEdge(painter, r, light, shadow);
    DrawEdge(painter, inner, midlight, dark);
  }
}

void DrawRaisedFace(QPainter& painter, const QRect& r, const QPalette& colors, bool down) {
  painter.fillRect(r, colors.color(QPalette::Button));
  if (down)
    DrawOutline(painter, r, colors.color(QPalette::Dark));
  else
    DrawPanel(painter, r, colors, /*sunken=*/false);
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

void FramedButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect outer = rect();
  option.rect = outer.adjusted(kBorder, kBorder, -kBorder, -kBorder);
  painter.drawControl(QStyle::CE_PushButton, option);
  // Outside a raised edge, inside it a sunken one.
  DrawPanel(painter, outer, palette(), /*sunken=*/false);
  DrawPanel(painter, outer.adjusted(2, 2, -2, -2), palette(), /*sunken=*/true);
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

void FrameBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
  // An etched line: a dark outline with a light one a pixel further in and down.
  DrawOutline(painter, frame.adjusted(1, 1, 0, 0), palette().color(QPalette::Light));
  DrawOutline(painter, frame.adjusted(0, 0, -1, -1), palette().color(QPalette::Dark));
  const QString caption = title();
  if (caption.isEmpty()) return;
  // A left or right caption stands one character in from the corner; a centred one may use
  // all the width between the frame's sides.
  const int gap = metrics.averageCharWidth() / 2;
  const bool centred = (alignment() & Qt::AlignHCenter) != 0;
  const int margin = centred ? gap + 1 : metrics.averageCharWidth();
  const int text_width = std::min(metrics.horizontalAdvance(caption), width() - 2 * margin);
  const int left = centred                          ? (width() - text_width) / 2
                   : (alignment() & Qt::AlignRight) ? width() - margin - text_width
                                                    : margin;
  const QRect text(left, 0, text_width, metrics.height());
  painter.fillRect(text.adjusted(-gap, 0, gap, 0), palette().brush(QPalette::Window));
  style()->drawItemText(&painter, text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                        palette(), isEnabled(), caption, QPalette::WindowText);
}

}  // namespace tk::qt
