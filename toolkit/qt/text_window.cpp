#include "toolkit/qt/text_window.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

namespace tk::qt {
namespace {

UrlOpener g_opener = OpenWithDesktop;

// Columns and lines the text window shows at first: a guide's 80-column lines fit across.
constexpr int kShownColumns = 82;
constexpr int kShownLines = 30;

}  // namespace

bool OpenWithDesktop(const QUrl& url, const std::function<void()>& failed) {
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) return false;
  // Owned by the application: a viewer it starts outlives the window that asked for it.
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProgram(opener);
  process->setArguments({url.toString(QUrl::FullyEncoded)});
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::finished, process,
                   [process, failed](int code, QProcess::ExitStatus status) {
                     if (status != QProcess::NormalExit || code != 0) failed();
                     process->deleteLater();
                   });
  process->start();
  if (!process->waitForStarted()) {
    delete process;
    return false;
  }
  return true;
}

UrlOpener SetUrlOpener(UrlOpener opener) {
  const UrlOpener previous = g_opener;
  // A null opener selects the desktop's, so g_opener can be called without a check.
  g_opener = opener ? opener : OpenWithDesktop;
  return previous;
}

std::string RunningProgramFolder() {
  const QFileInfo exe(QStringLiteral("/proc/self/exe"));
  // The link target is empty when /proc/self/exe cannot be resolved.
  const QString target = exe.symLinkTarget();
  if (!target.isEmpty()) return QFileInfo(target).absolutePath().toStdString();
  // applicationDirPath needs an application object; without one the result is "".
  if (QCoreApplication::instance() == nullptr) return {};
  return QCoreApplication::applicationDirPath().toStdString();
}

QWidget* ShowTextWindow(const QString& title, const QString& text, QWidget* owner) {
  auto* window = new QDialog(owner, Qt::Window);
  // The window is deleted after it closes, so a caller that keeps the returned pointer needs a
  // QPointer.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowModality(Qt::NonModal);
  window->setWindowTitle(title);
  auto* view = new QPlainTextEdit(window);
  view->setReadOnly(true);
  // Read-only text still takes a caret, so the keyboard scrolls and selects it.
  view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  view->setPlainText(text);
  view->setAccessibleName(title);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view);
  const QFontMetrics metrics(view->font());
  // The font is fixed-pitch, so the advance of one letter serves for every column: at 8 pixels the
  // width is 82 * 8 = 656.
  window->resize(metrics.horizontalAdvance(QLatin1Char('x')) * kShownColumns,
                 metrics.lineSpacing() * kShownLines);
  window->show();
  view->setFocus();
  return window;
}

bool ShowTextFileToRead(const std::string& path) {
  const QString file = QDir::cleanPath(QString::fromStdString(path));
  QFile text(file);
  if (!QFileInfo(file).isFile() || !text.open(QIODevice::ReadOnly)) return false;
  const QString title = QFileInfo(file).fileName();
  const QString contents = QString::fromUtf8(text.readAll());
  const QPointer<QWidget> owner = QApplication::activeModalWidget();
  const bool had_owner = !owner.isNull();
  // Our own window stands in for a viewer that cannot start, now or once the opener says so
  // (while the window that asked is still there).
  const auto show_ours = [title, contents, owner, had_owner] {
    if (had_owner && owner.isNull()) return;
    ShowTextWindow(title, contents, owner);
  };
  if (!g_opener(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()), show_ours)) show_ours();
  return true;
}

}  // namespace tk::qt
