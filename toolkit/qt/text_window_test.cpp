#include "toolkit/qt/text_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <vector>

namespace {

using tk::qt::ShowTextFileToRead;

std::vector<QUrl> g_opened;
bool g_opener_starts = true;

bool RecordingOpener(const QUrl& url, const std::function<void()>&) {
  g_opened.push_back(url);
  return g_opener_starts;
}

class TextFileToRead : public ::testing::Test {
 protected:
  void SetUp() override {
    g_opened.clear();
    previous_ = tk::qt::SetUrlOpener(RecordingOpener);
    ASSERT_TRUE(dir_.isValid());
    QDir(dir_.path()).mkpath(QStringLiteral("share/doc"));
    QDir(dir_.path()).mkpath(QStringLiteral("bin"));
    QFile guide(dir_.filePath(QStringLiteral("share/doc/guide.txt")));
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    guide.write(kText.toUtf8());
  }
  void TearDown() override {
    tk::qt::SetUrlOpener(previous_);
    for (QPlainTextEdit* view : TextViews()) delete view->window();
  }
  // The guide as the help command names it: from the program's folder, through "..".
  std::string GuidePath() const {
    return dir_.filePath(QStringLiteral("bin/../share/doc/guide.txt")).toStdString();
  }
  static std::vector<QPlainTextEdit*> TextViews() {
    std::vector<QPlainTextEdit*> views;
    for (QWidget* window : QApplication::topLevelWidgets())
      for (auto* view : window->findChildren<QPlainTextEdit*>()) views.push_back(view);
    return views;
  }

  const QString kText = QStringLiteral("pipcast /D:6 /N:3\n  rolls three dice \u00e9");
  QTemporaryDir dir_;
  tk::qt::UrlOpener previous_ = nullptr;
};

// No file there, or a folder where the file should be: nothing opens and the caller is told.
TEST_F(TextFileToRead, SomethingThatIsNotAReadableFileShowsNothing) {
  for (const QString& name :
       {QStringLiteral("bin/../share/doc/missing.txt"), QStringLiteral("share/doc"), QString()}) {
    SCOPED_TRACE(name.toStdString());
    const std::string path = name.isEmpty() ? std::string() : dir_.filePath(name).toStdString();
    EXPECT_FALSE(ShowTextFileToRead(path));
  }
  EXPECT_TRUE(g_opened.empty());
  EXPECT_TRUE(TextViews().empty());
}

// The desktop's opener gets the file's plain absolute URL, and no window of ours opens.
TEST_F(TextFileToRead, AViewerThatStartsGetsTheFileUrl) {
  g_opener_starts = true;
  EXPECT_TRUE(ShowTextFileToRead(GuidePath()));
  ASSERT_EQ(g_opened.size(), 1u);
  EXPECT_EQ(g_opened[0],
            QUrl::fromLocalFile(QDir(dir_.path()).absoluteFilePath("share/doc/guide.txt")));
  EXPECT_TRUE(TextViews().empty());
}

// No viewer can be started: our own window shows the whole text, read-only, and Esc closes it.
TEST_F(TextFileToRead, WithoutAViewerOurOwnWindowShowsTheTextReadOnly) {
  g_opener_starts = false;
  EXPECT_TRUE(ShowTextFileToRead(GuidePath()));
  EXPECT_EQ(g_opened.size(), 1u);
  const std::vector<QPlainTextEdit*> views = TextViews();
  ASSERT_EQ(views.size(), 1u);
  QPlainTextEdit* view = views[0];
  QPointer<QWidget> window = view->window();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("guide.txt"));
  EXPECT_EQ(view->toPlainText().toStdString(), kText.toStdString());
  EXPECT_TRUE(view->isReadOnly());

  QTest::keyClicks(view, QStringLiteral("typed"));
  QTest::keyClick(view, Qt::Key_Delete);
  QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(view->toPlainText().toStdString(), kText.toStdString());

  QTest::keyClick(view, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

// The window opened while a modal window runs belongs to it, so it takes input meanwhile.
TEST_F(TextFileToRead, OurWindowBelongsToTheModalWindowThatRuns) {
  QDialog modal;
  QPointer<QWidget> shown;
  QTimer::singleShot(0, &modal, [&] {
    shown = tk::qt::ShowTextWindow(QStringLiteral("t"), QStringLiteral("x"),
                                   QApplication::activeModalWidget());
    modal.accept();
  });
  modal.exec();
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown->parentWidget(), &modal);
  EXPECT_TRUE(shown->isWindow());
}

TEST(RunningProgramFolder, IsTheFolderOfThisTestProgram) {
  const std::string folder = tk::qt::RunningProgramFolder();
  EXPECT_EQ(folder, QCoreApplication::applicationDirPath().toStdString());
  EXPECT_TRUE(QFileInfo(QString::fromStdString(folder)).isAbsolute());
}

}  // namespace
