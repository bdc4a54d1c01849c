// Linked only into the start-up benchmark's programs: as soon as the first top-level window
// has painted itself, it is asked to close the way Esc asks (QDialog::reject), so that the
// process's run time is the time from exec until the window is on screen, plus a clean exit.
// The real pipdesk links none of this.
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace {

class FirstPaintCloser : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (auto* dialog = widget ? qobject_cast<QDialog*>(widget->window()) : nullptr) {
        done_ = true;
        QMetaObject::invokeMethod(
            dialog, [dialog] { dialog->reject(); }, Qt::QueuedConnection);
      }
    }
    return false;
  }

 private:
  bool done_ = false;
};

void InstallFirstPaintCloser() {
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new FirstPaintCloser);  // lives until the process ends
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintCloser)
