// The help command on the real panel: F1 shows the guide installed beside the program, or a
// message box says where it was looked for.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <string>
#include <vector>

#include "app/icon.h"
#include "app/roll_app.h"
#include "panel/roll_dlg.h"
#include "toolkit/icon.h"
#include "toolkit/qt/qt_site.h"
#include "toolkit/qt/qt_test_util.h"
#include "toolkit/qt/text_window.h"

namespace {

using tk::qt::QtSite;

// Emptied before each case, so its size counts the open requests of that case alone.
std::vector<QUrl> g_opened;
bool g_opener_starts = false;

// Notes the address and starts nothing. The result tells the program whether a viewer took the
// guide; on false it is expected to show the text in a window of its own.
bool RecordingOpener(const QUrl& url) {
  g_opened.push_back(url);
  return g_opener_starts;
}

// The Qt platform with the program installed in `folder` (a bin folder of a test tree).
class InstalledPlatform : public tk::qt::QtPlatform {
 public:
  std::string folder;
  std::string ProgramFolder() const override { return folder; }
};

// The texts of the read-only windows open on the panel.
std::vector<QString> TextWindowsOf(QtSite& site) {
  std::vector<QString> texts;
  for (auto* view : site.window()->findChildren<QPlainTextEdit*>())
    if (view->window() != site.window() && view->isReadOnly() && view->isVisible())
      texts.push_back(view->toPlainText());
  return texts;
}

TEST(PipdeskHelp, F1ShowsTheInstalledGuideOrSaysWhereItWasLookedFor) {
  tk::RegisterIcon(&res::kMainframeIcon);
  QTemporaryDir tree;
  ASSERT_TRUE(tree.isValid());
  QDir(tree.path()).mkpath(QStringLiteral("games"));
  const std::string folder = tree.filePath(QStringLiteral("games")).toStdString();
  // Kept with "/../" in it, because the message box is expected to show the path in just this
  // form.
  const std::string guide = folder + "/../share/doc/pipdice/dice.txt";
  const QString text = QStringLiteral("PIPDICE GUIDE\n  pipcast /D:6 /N:3");

  struct Case {
    const char* what;
    bool installed;      // the guide lies where the program looks
    bool opener_starts;  // the desktop's viewer can be started
    size_t boxes, opened, windows;
  };
  // The order matters: the guide written for the second case stays in the tree, so the case
  // without it must come first.
  const Case cases[] = {
      {"no guide installed", false, true, 1, 0, 0},
      {"a viewer shows the guide", true, true, 0, 1, 0},
      {"no viewer: our own window", true, false, 0, 1, 1},
  };
  const tk::qt::UrlOpener previous = tk::qt::SetUrlOpener(RecordingOpener);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.installed) {
      QDir(tree.path()).mkpath(QStringLiteral("share/doc/pipdice"));
      QFile file(QString::fromStdString(guide));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      // The QFile closes at the end of this block, which puts the text on disk before the panel
      // looks for it.
      file.write(text.toUtf8());
    }
    g_opened.clear();
    g_opener_starts = c.opener_starts;
    InstalledPlatform platform;
    platform.folder = folder;
    tk::SetCurrentPlatform(&platform);
    tk::qt::testing::BoxWatcher person;
    std::vector<QString> windows;
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, &start, [&] {
      auto* panel = dynamic_cast<CRollDlg*>(theApp.m_pMainWnd);
      ASSERT_TRUE(panel && panel->site());
      auto* site = static_cast<QtSite*>(panel->site());
      tk::qt::testing::Activate(*site);
      QTest::keyClick(site->window(), Qt::Key_F1);
      // Taken before the close below, as plain strings, so the checks after InitInstance need no
      // widget that is gone by then.
      windows = TextWindowsOf(*site);
      site->window()->close();
    });
    // InitInstance returns only after the panel has closed, so the steps are queued first and run
    // from the panel's own event loop.
    start.start(0);
    EXPECT_EQ(theApp.InitInstance(), tk::FALSE);
    // The platform object ends with this pass of the loop, so it must not stay registered.
    tk::SetCurrentPlatform(nullptr);

    ASSERT_EQ(person.boxes.size(), c.boxes);
    if (c.boxes > 0) {
      EXPECT_EQ(person.boxes[0].text.toStdString(), "The guide cannot be found: " + guide);
      EXPECT_EQ(person.boxes[0].title, QStringLiteral("Oh Oh"));
    }
    ASSERT_EQ(g_opened.size(), c.opened);
    if (c.opened > 0) {
      // Here the address is expected with "games/.." already folded away, unlike the path in the
      // message box.
      EXPECT_EQ(g_opened[0],
                QUrl::fromLocalFile(tree.filePath(QStringLiteral("share/doc/pipdice/dice.txt"))));
    }
    ASSERT_EQ(windows.size(), c.windows);
    if (c.windows > 0) {
      EXPECT_EQ(windows[0], text);
    }
  }
  tk::qt::SetUrlOpener(previous);
}

}  // namespace
