// Test helpers for windows realised on Qt: a person who answers message boxes, and a modal run
// driven by a script.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "toolkit/cdialog.h"
#include "toolkit/qt/qt_site.h"

namespace tk::qt::testing {

// Accepts every modal message box as soon as it is up, as a person clicking OK would, and
// keeps what each one showed.
class BoxWatcher {
 public:
  struct Box {
    QString title, text;
    QMessageBox::Icon icon;
    QList<QAbstractButton*> buttons;
    bool ok_button;
    QWidget* parent;
    bool modal;
  };

  BoxWatcher() {
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Poll(); });
    timer_.start(5);
  }

  std::vector<Box> boxes;
  std::function<void(QMessageBox&)> while_up;  // runs while each box is up, before OK

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box->property("pip_seen").toBool()) return;
    box->setProperty("pip_seen", true);
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->buttons(), ok != nullptr,
                     box->parentWidget(), box->isModal()});
    if (while_up) while_up(*box);
    if (ok) QTest::mouseClick(ok, Qt::LeftButton);
  }
  QTimer timer_;
};

// Makes the window the active one, so that keys and mnemonics reach it.
inline void Activate(QtSite& site) {
  site.window()->activateWindow();
  if (!QTest::qWaitForWindowActive(site.window())) ADD_FAILURE() << "window not active";
}

// Calls `start` (DoModal, or something that calls it) and, once the modal window `dialog` is
// shown, runs `script` on it; a window still open two seconds after the script ends is ended
// with -99. Returns what `start` returns.
template <class Start>
auto RunWith(CDialog& dialog, std::function<void(QtSite&)> script, Start start) {
  // A timer of this call's own, so that nothing is left behind for a later test.
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &timer, [&dialog, script] {
    auto* site = static_cast<QtSite*>(dialog.site());
    if (!site) return;
    if (!QTest::qWaitForWindowExposed(site->window())) ADD_FAILURE() << "window not shown";
    script(*site);
    QTimer::singleShot(2000, site->window(), [&dialog] { dialog.EndDialog(-99); });
  });
  timer.start(0);
  return start();
}

}  // namespace tk::qt::testing
