// The Qt realisation's controls held to the contract that every realisation keeps: before the
// window shows, when a control is still a stand-in, and on the widgets of a shown window.
#include "toolkit/qt/qt_controls.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "toolkit/control_contract_test_util.h"
#include "toolkit/qt/qt_site.h"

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
    if (auto* edit = qobject_cast<QLineEdit*>(ToEnd(site, id))) edit->paste();
  }
  void WhileRunning(DialogSite& site, std::function<void()> step) override {
    QTimer::singleShot(0, static_cast<QtSite&>(site).window(), step);
  }

 private:
  static QWidget* Widget(DialogSite& site, int id) { return static_cast<QtSite&>(site).Widget(id); }
  static QWidget* ToEnd(DialogSite& site, int id) {
    QWidget* widget = Widget(site, id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->end(false);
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

}  // namespace
}  // namespace tk::qt
