#include "toolkit/qt/caption_bar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QWindow>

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

}  // namespace

bool WantsCaptionBar() {
  return forced || QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void ForceCaptionBar(bool on) {
  forced = on;
}

CaptionBar::CaptionBar(QWidget* window) : QWidget(window), close_(new QPushButton(this)) {
  setAccessibleName(window->windowTitle());
  close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
  close_->setAccessibleName(QStringLiteral("Close"));
  close_->setToolTip(QStringLiteral("Close"));
  // Not a tab stop and never the default button: Tab and Enter stay the panel's.
  close_->setFocusPolicy(Qt::NoFocus);
  close_->setAutoDefault(false);
  connect(close_, &QPushButton::clicked, window, &QWidget::close);
  window->installEventFilter(this);
}

int CaptionBar::HeightFor(const QWidget* window) {
  return std::max(kSmallestHeight, QFontMetrics(CaptionFont(window)).height() + 2 * kGap);
}

void CaptionBar::resizeEvent(QResizeEvent*) {
  // The button is as tall as the bar less its margins, and a little wider, as classic ones are.
  const int side = height() - 2 * kGap;
  close_->setGeometry(width() - kGap - side - 2, kGap, side + 2, side);
  close_->setIconSize(QSize(side - 4, side - 4));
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
  const QRect text_room(text_left, 0, close_->x() - kGap - text_left, height());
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
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tk::qt
