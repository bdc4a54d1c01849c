#include "toolkit/qt/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace tk::qt {
namespace {

// How long after showing a window the real frame may still arrive and move it once more.
constexpr int kFrameWaitMs = 3000;

int PlaceAlong(int start, int room, int length) {
  return length <= room ? start + (room - length) / 2 : start;
}

QMargins FrameMargins(QWidget* window) {
  QWindow* handle = window->windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

// Moves `window` so that its frame, with `margins` around the client area, lies by FramePlace.
void MoveFrame(QWidget* window, const QMargins& margins) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QSize frame = window->size().grownBy(margins);
  // A window's position is that of its frame's top left corner.
  window->move(FramePlace(screen->availableGeometry(), frame));
}

// Places the window again when the window manager's frame turns out other than the guess.
class FrameWatcher : public QObject {
 public:
  FrameWatcher(QWidget* window, const QMargins& guess)
      : QObject(window), window_(window), guess_(guess) {
    window->installEventFilter(this);
    QTimer::singleShot(kFrameWaitMs, this, [this] { deleteLater(); });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || (event->type() != QEvent::Move && event->type() != QEvent::Show))
      return false;
    const QMargins margins = FrameMargins(window_);
    if (margins.isNull() || margins == guess_) return false;
    window_->removeEventFilter(this);
    MoveFrame(window_, margins);
    deleteLater();
    return false;
  }

 private:
  QPointer<QWidget> window_;
  QMargins guess_;
};

}  // namespace

QPoint FramePlace(const QRect& available, const QSize& frame) {
  return {PlaceAlong(available.x(), available.width(), frame.width()),
          PlaceAlong(available.y(), available.height(), frame.height())};
}

void PlaceOnScreen(QWidget* window) {
  if (window == nullptr || !window->isWindow()) return;
  const QMargins guess = FrameMargins(window);
  MoveFrame(window, guess);
  new FrameWatcher(window, guess);
}

}  // namespace tk::qt
