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
  // Clicks near the left edge, on a radio button's or check box's mark.
  void Click(DialogSite& site, int id) override {
    QWidget* widget = Widget(site, id);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
  }
  void Type(DialogSite& site, int id, std::string_view keys) override {
    QWidget* edit = ToEnd(site, id);
    QTest::keyClicks(edit, QString::fromUtf8(keys.data(), static_cast<qsizetype>(keys.size())));
  }
  void Paste(DialogSite& site, int id, std::string_view text) override {
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    QWidget* widget = ToEnd(site, id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->paste();
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) box->paste();
  }
  void WhileRunning(DialogSite& site, std::function<void()> step) override {
    QTimer::singleShot(0, static_cast<QtSite&>(site).window(), step);
  }

 private:
  static QWidget* Widget(DialogSite& site, int id) { return static_cast<QtSite&>(site).Widget(id); }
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

// An assistive tool sets and edits text through the accessible interface, which Qt offers on a
// read-only box too: the read-only box keeps what the program set and reports nothing; the
// writable box takes each change and reports it.
TEST(ReadOnlyBox, KeepsTheProgramsTextAgainstAnAssistiveTool) {
  using tk::testing::ContractDialog;
  using tk::testing::contract::At;
  using Seen = ContractDialog::Seen;
  ShownQtPlatform platform;
  ContractDialog dialog;
  std::unique_ptr<DialogSite> site = tk::testing::contract::Open(platform, dialog);
  ASSERT_NE(site, nullptr);
  const struct {
    const char* what;
    std::function<void(QAccessibleInterface*)> edit;
    CString writable;  // what the writable box holds after it, from ""
  } edits[] = {
      {"set", [](QAccessibleInterface* a) { a->setText(QAccessible::Value, "300"); }, "300"},
      {"insert", [](QAccessibleInterface* a) { a->editableTextInterface()->insertText(0, "1"); },
       "1300"},
      {"replace",
       [](QAccessibleInterface* a) { a->editableTextInterface()->replaceText(0, 2, "-5"); },
       "-500"},
      {"delete", [](QAccessibleInterface* a) { a->editableTextInterface()->deleteText(0, 4); }, ""},
  };
  const CString line = "roll 1\r\r\n+0/die";
  At(*site, tk::testing::kReadOnlyBox).SetText(line);
  At(*site, tk::testing::kWritableBox).SetText("");
  dialog.seen.clear();
  for (int id : {tk::testing::kReadOnlyBox, tk::testing::kWritableBox}) {
    const bool read_only = id == tk::testing::kReadOnlyBox;
    QAccessibleInterface* access =
        QAccessible::queryAccessibleInterface(static_cast<QtSite&>(*site).Widget(id));
    ASSERT_NE(access, nullptr);
    ASSERT_NE(access->editableTextInterface(), nullptr);
    for (const auto& e : edits) {
      e.edit(access);
      EXPECT_EQ(At(*site, id).Text(), read_only ? line : e.writable) << e.what << " into " << id;
      if (read_only) {
        EXPECT_EQ(dialog.seen, std::vector<Seen>{}) << e.what;
      } else {  // Qt replaces as a removal and an insertion, each heard
        EXPECT_FALSE(dialog.seen.empty()) << e.what;
        for (const Seen& seen : dialog.seen) EXPECT_EQ(seen, (Seen{Event::Changed, id})) << e.what;
      }
      dialog.seen.clear();
    }
  }
  dialog.Detach();
}

}  // namespace
}  // namespace tk::qt
