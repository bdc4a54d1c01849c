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

std::vector<QString> TextWindowsOf(QtSite& site);

// Emptied before each case, so its size counts the open requests of that case alone.
std::vector<QUrl> g_opened;
bool g_opener_starts = false;

bool RecordingOpener(const QUrl& url, const std::function<void()>&) {
  g_opened.push_back(url);
  return g_opener_starts;
}

// What a person got from F1 on the panel run under `platform`.
struct Seen {
  std::vector<tk::qt::testing::BoxWatcher::Box> boxes;
  std::vector<QString> windows;  // the read-only windows of ours, once `settled`
};

// Presses F1 on the panel under `platform`; looks at the windows once `settled` holds (or
// after five seconds).
Seen PressF1(tk::Platform& platform, const std::function<bool(QtSite&)>& settled) {
  tk::SetCurrentPlatform(&platform);
  tk::qt::testing::BoxWatcher person;
  Seen seen;
  QTimer start;
  start.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, &start, [&] {
    auto* panel = dynamic_cast<CRollDlg*>(theApp.m_pMainWnd);
    ASSERT_TRUE(panel && panel->site());
    auto* site = static_cast<QtSite*>(panel->site());
    tk::qt::testing::Activate(*site);
    QTest::keyClick(site->window(), Qt::Key_F1);
    for (int waited = 0; waited < 5000 && !settled(*site); waited += 10) QTest::qWait(10);
    seen.windows = TextWindowsOf(*site);
    site->window()->close();
  });
  start.start(0);
  EXPECT_EQ(theApp.InitInstance(), tk::FALSE);
  tk::SetCurrentPlatform(nullptr);
  seen.boxes = person.boxes;
  return seen;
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
  const std::string guide = folder + "/../share/doc/pipdice/dice.txt";
  const QString text = QStringLiteral("PIPDICE GUIDE\n  pipcast /D:6 /N:3");

  struct Case {
    const char* what;
    bool installed;      // the guide lies where the program looks
    bool opener_starts;  // the desktop's viewer can be started
    size_t boxes, opened, windows;
  };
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
      file.write(text.toUtf8());
    }
    g_opened.clear();
    g_opener_starts = c.opener_starts;
    InstalledPlatform platform;
    platform.folder = folder;
    const Seen seen = PressF1(platform, [](QtSite&) { return true; });
    const auto& boxes = seen.boxes;
    const auto& windows = seen.windows;

    ASSERT_EQ(boxes.size(), c.boxes);
    if (c.boxes > 0) {
      EXPECT_EQ(boxes[0].text.toStdString(), "The guide cannot be found: " + guide);
      EXPECT_EQ(boxes[0].title, QStringLiteral("Oh Oh"));
    }
    ASSERT_EQ(g_opened.size(), c.opened);
    if (c.opened > 0) {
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

// The desktop's opener, xdg-open, as the program finds it on the PATH: one that ends in failure
// counts as no viewer, and so does none at all; pipdesk's own window shows the guide.
TEST(PipdeskHelp, AnOpenerThatFailsCountsAsNone) {
  tk::RegisterIcon(&res::kMainframeIcon);
  QTemporaryDir tree;
  ASSERT_TRUE(tree.isValid());
  QDir(tree.path()).mkpath(QStringLiteral("games"));
  QDir(tree.path()).mkpath(QStringLiteral("share/doc/pipdice"));
  QDir(tree.path()).mkpath(QStringLiteral("path"));
  const QString text = QStringLiteral("PIPDICE GUIDE");
  QFile guide(tree.filePath(QStringLiteral("share/doc/pipdice/dice.txt")));
  ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
  guide.write(text.toUtf8());
  guide.close();
  InstalledPlatform platform;
  platform.folder = tree.filePath(QStringLiteral("games")).toStdString();

  const QByteArray path = qgetenv("PATH");
  const QString opener = tree.filePath(QStringLiteral("path/xdg-open"));
  struct Case {
    const char* what;
    const char* script;  // the xdg-open on the PATH, or nullptr for none
    size_t windows;
  };
  const Case cases[] = {
      {"xdg-open fails", "#!/bin/sh\n: >\"$0.ran\"; exit 3\n", 1},
      {"xdg-open is killed", "#!/bin/sh\n: >\"$0.ran\"; kill -9 $$\n", 1},
      {"no xdg-open", nullptr, 1},
      {"xdg-open starts a viewer", "#!/bin/sh\n: >\"$0.ran\"; exit 0\n", 0},
  };
  const tk::qt::UrlOpener previous = tk::qt::SetUrlOpener(nullptr);  // the desktop's own
  qputenv("PATH", QFile::encodeName(tree.filePath(QStringLiteral("path"))));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(opener);
    if (c.script) {
      QFile file(opener);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.script);
      file.close();
      file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QFile::remove(opener + QStringLiteral(".ran"));
    // Settled once our window shows, or a while after the opener has run and ended.
    int after_run = 0;
    const Seen seen = PressF1(platform, [&](QtSite& site) {
      if (!TextWindowsOf(site).empty()) return true;
      if (QFile::exists(opener + QStringLiteral(".ran"))) after_run += 10;
      return after_run > 200;
    });
    EXPECT_TRUE(seen.boxes.empty());
    ASSERT_EQ(seen.windows.size(), c.windows);
    if (c.windows > 0) {
      EXPECT_EQ(seen.windows[0], text);
    }
  }
  qputenv("PATH", path);
  tk::qt::SetUrlOpener(previous);
}

// Run from the build tree (as build/pipdesk is, and this test binary beside it), before any
// install: F1 shows the guide the build made.
TEST(PipdeskHelp, TheBuildTreeShowsTheGuideItsBuildMade) {
  tk::RegisterIcon(&res::kMainframeIcon);
  g_opened.clear();
  g_opener_starts = true;
  const tk::qt::UrlOpener previous = tk::qt::SetUrlOpener(RecordingOpener);
  tk::qt::QtPlatform platform;
  const Seen seen = PressF1(platform, [](QtSite&) { return true; });
  tk::qt::SetUrlOpener(previous);
  EXPECT_TRUE(seen.boxes.empty());
  ASSERT_EQ(g_opened.size(), 1u);
  const QString build_guide = QString::fromStdString(platform.ProgramFolder()) +
                              QStringLiteral("/packaging/generated/dice.txt");
  EXPECT_EQ(g_opened[0], QUrl::fromLocalFile(build_guide));
}

}  // namespace
