// The Qt realisation's controls held to the contract that every realisation keeps: before the
// window shows, when a control is still a stand-in, and on the widgets of a shown window.
#include "toolkit/qt/qt_controls.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "toolkit/control_contract_test_util.h"
#include "toolkit/qt/qt_site.h"
#include "toolkit/qt/qt_test_util.h"

namespace tk::qt {
namespace {

// Qt windows that are up as soon as they are made, so that every control has its widget.
class ShownQtPlatform : public Platform {
 public:
  std::unique_ptr<DialogSite> CreateSite(const DialogTemplate& tmpl, CDialog& dialog) override {
    std::unique_ptr<DialogSite> site = platform_.CreateSite(tmpl, dialog);
    if (site) static_cast<QtSite&>(*site).window()->show();
    return site;
  }

 private:
  QtPlatform platform_;
};

// A person's hands on a Qt window: the mouse, the keyboard and the clipboard, through the
// widgets' own event handling.
class QtUser : public tk::testing::UserActions {
 public:
  // Assistive tools reach the widgets through Qt's accessible interfaces; no message from
  // another program reaches a Qt widget.
  bool Offers(tk::testing::Path path) const override {
    using tk::testing::Path;
    return path == Path::kAssistiveText || path == Path::kAssistiveEdit ||
           path == Path::kAssistiveAction;
  }
  // A tool's call is answered first; the change reaches the dialog as the event loop goes on.
  void AssistiveSetText(DialogSite& site, int id, std::string_view text) override {
    Access(site, id)->setText(QAccessible::Value, ToQ(text));
    QCoreApplication::processEvents();
  }
  void AssistiveEdit(DialogSite& site, int id, int from, int to, std::string_view text) override {
    QAccessibleEditableTextInterface* edit = Access(site, id)->editableTextInterface();
    ASSERT_NE(edit, nullptr) << id;
    edit->replaceText(from, to, ToQ(text));
    QCoreApplication::processEvents();
  }
  void AssistiveAction(DialogSite& site, int id) override {
    QAccessibleActionInterface* actions = Access(site, id)->actionInterface();
    ASSERT_NE(actions, nullptr) << id;
    actions->doAction(QAccessibleActionInterface::toggleAction());
  }
  // Clicks near the left edge, on a radio button's or check box's mark.
  void Click(DialogSite& site, int id) override {
    QWidget* widget = Widget(site, id);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
  }
  void Type(DialogSite& site, int id, std::string_view keys) override {
    QWidget* edit = ToEnd(site, id);
    QTest::keyClicks(edit, ToQ(keys));
  }
  void Paste(DialogSite& site, int id, std::string_view text) override {
    QGuiApplication::clipboard()->setText(ToQ(text));
    QWidget* widget = ToEnd(site, id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->paste();
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) box->paste();
  }
  void WhileRunning(DialogSite& site, std::function<void()> step) override {
    QTimer::singleShot(0, static_cast<QtSite&>(site).window(), step);
  }

 private:
  static QWidget* Widget(DialogSite& site, int id) { return static_cast<QtSite&>(site).Widget(id); }
  static QAccessibleInterface* Access(DialogSite& site, int id) {
    return QAccessible::queryAccessibleInterface(Widget(site, id));
  }
  static QString ToQ(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }
  static QWidget* ToEnd(DialogSite& site, int id) {
    QWidget* widget = Widget(site, id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->end(false);
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) box->moveCursor(QTextCursor::End);
    return widget;
  }
};

TEST(SiteContract, QtRealisationKeepsItBeforeTheWindowShows) {
  QtPlatform platform;
  QtUser user;
  tk::testing::ExpectSiteContract(platform, user);
}

TEST(SiteContract, QtRealisationKeepsItOnAShownWindow) {
  ShownQtPlatform platform;
  QtUser user;
  tk::testing::ExpectSiteContract(platform, user);
}

// Keys through the widgets' own event handling, at the focused widget of the active window; the
// focus mark is what the widget paints with the focus against what it paints without.
class QtKeys : public tk::testing::keyboard::KeyboardUser {
 public:
  void Press(DialogSite& site, tk::testing::keyboard::Key key) override {
    using Key = tk::testing::keyboard::Key;
    const Qt::Key qt = key == Key::Tab        ? Qt::Key_Tab
                       : key == Key::ShiftTab ? Qt::Key_Backtab
                       : key == Key::Up       ? Qt::Key_Up
                       : key == Key::Down     ? Qt::Key_Down
                       : key == Key::Left     ? Qt::Key_Left
                                              : Qt::Key_Right;
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : Window(site), qt,
                    key == Key::ShiftTab ? Qt::ShiftModifier : Qt::NoModifier);
  }
  int Focused(DialogSite& site) override {
    QWidget* focus = QApplication::focusWidget();
    for (const tk::ControlTemplate& row : site.Template().controls)
      if (focus && focus == static_cast<QtSite&>(site).Widget(row.id))
        return tk::IndexOfId(site.Template(), row.id);
    return -1;
  }
  bool ShowsFocusMark(DialogSite& site) override {
    QWidget* focus = QApplication::focusWidget();
    if (Focused(site) < 0) return false;
    const QImage with = focus->grab().toImage();
    focus->clearFocus();
    const QImage without = focus->grab().toImage();
    focus->setFocus(Qt::TabFocusReason);
    return with != without;
  }
  void WhileRunning(DialogSite& site, std::function<void()> step) override {
    QTimer::singleShot(0, Window(site), [&site, step] {
      testing::Activate(static_cast<QtSite&>(site));
      step();
    });
  }

 private:
  static QWidget* Window(DialogSite& site) { return static_cast<QtSite&>(site).window(); }
};

TEST(SiteContract, QtRealisationKeepsTheKeyboardModel) {
  QtPlatform platform;
  QtKeys keys;
  tk::testing::keyboard::ExpectKeyboardModel(platform, keys);
}

}  // namespace
}  // namespace tk::qt
