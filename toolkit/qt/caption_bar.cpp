#include "toolkit/qt/caption_bar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QWindow>
#include <algorithm>

namespace tk::qt {
namespace {

bool forced = false;

constexpr int kSmallestHeight = 18;  // a classic caption bar at 96 DPI
constexpr int kIconSize = 16;
constexpr int kGap = 2;  // between the bar's edge, its icon, its text and its button

QFont CaptionFont(const QWidget* window) {
  QFont font = window->font();
  font.setBold(true);
  return font;
}

// A button of the bar named `name` with the style's picture `picture`.
QPushButton* BarButton(QWidget* bar, QStyle::StandardPixmap picture, const QString& name) {
  auto* button = new QPushButton(bar);
  button->setIcon(bar->style()->standardIcon(picture, nullptr, bar));
  button->setAccessibleName(name);
  button->setToolTip(name);
  // Not a tab stop and never the default button: Tab and Enter stay the panel's.
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

bool WantsCaptionBar() {
  return forced || QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void ForceCaptionBar(bool on) {
  forced = on;
}

void GiveCaptionBar(QWidget* box) {
  if (!WantsCaptionBar()) return;
  box->setWindowFlags(box->windowFlags() | Qt::FramelessWindowHint);
  auto* bar = new CaptionBar(box, false);
  const int height = CaptionBar::HeightFor(box);
  bar->setGeometry(0, 0, box->width(), height);
  if (QLayout* layout = box->layout()) {
    QMargins margins = layout->contentsMargins();
    margins.setTop(margins.top() + height);
    layout->setContentsMargins(margins);
  }
}

CaptionBar::CaptionBar(QWidget* window, bool minimise_box) : QWidget(window) {
  setAccessibleName(window->windowTitle());
  // Made left to right, so that assistive tools list them in the order they are seen.
  if (minimise_box) {
    minimise_ = BarButton(this, QStyle::SP_TitleBarMinButton, QStringLiteral("Minimise"));
    connect(minimise_, &QPushButton::clicked, window, &QWidget::showMinimized);
  }
  close_ = BarButton(this, QStyle::SP_TitleBarCloseButton, QStringLiteral("Close"));
  connect(close_, &QPushButton::clicked, window, &QWidget::close);
  window->installEventFilter(this);
}

int CaptionBar::HeightFor(const QWidget* window) {
  return std::max(kSmallestHeight, QFontMetrics(CaptionFont(window)).height() + 2 * kGap);
}

void CaptionBar::resizeEvent(QResizeEvent*) {
  // The buttons are as tall as the bar less its margins and a little wider, as classic ones
  // are: close at the right end, minimise to its left.
  const int side = height() - 2 * kGap;
  int right = width() - kGap;
  for (QPushButton* button : {close_, minimise_}) {
    if (button == nullptr) continue;
    button->setGeometry(right - side - 2, kGap, side + 2, side);
    button->setIconSize(QSize(side - 4, side - 4));
    right = button->x() - kGap;
  }
}

void CaptionBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool active = window()->isActiveWindow();
  painter.fillRect(rect(), palette().color(active ? QPalette::Highlight : QPalette::Mid));
  const int icon_top = (height() - kIconSize) / 2;
  const QIcon icon = window()->windowIcon();
  if (!icon.isNull())
    painter.drawPixmap(kGap, icon_top,
                       icon.pixmap(QSize(kIconSize, kIconSize), devicePixelRatio()));
  const int text_left = kGap + kIconSize + kGap;
  const int text_right = (minimise_ ? minimise_ : close_)->x() - kGap;
  const QRect text_room(text_left, 0, text_right - text_left, height());
  painter.setFont(CaptionFont(window()));
  painter.setPen(palette().color(active ? QPalette::HighlightedText : QPalette::Window));
  const QString text =
      painter.fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, text_room.width());
  painter.drawText(text_room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

void CaptionBar::mousePressEvent(QMouseEvent* event) {
  // The compositor moves the window while the button is held, as it does by its own bars.
  QWindow* handle = window()->windowHandle();
  if (event->button() == Qt::LeftButton && handle != nullptr && handle->startSystemMove())
    event->accept();
  else
    QWidget::mousePressEvent(event);
}

bool CaptionBar::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowTitleChange:
      setAccessibleName(window()->windowTitle());
      update();
      break;
    case QEvent::WindowIconChange:
    case QEvent::ActivationChange:
      update();
      break;
    case QEvent::Resize:
      resize(window()->width(), height());
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tk::qt
