// Showing a text file to read: handed to the desktop's viewer for text files through its URL
// opener (xdg-open on most desktops) or, where none can be started, shown in a read-only
// window of our own. pipdesk's help command shows its installed guide this way.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QUrl;
class QWidget;

namespace tk::qt {

// Opens `url` in the desktop's viewer for it; false when no viewer could be started. An opener
// that learns only later that it failed calls `failed` then, once, from the event loop.
using UrlOpener = bool (*)(const QUrl& url, const std::function<void()>& failed);

// The desktop's own opener, xdg-open: false when it cannot be started; an xdg-open that ends
// in failure (no viewer for text files, a viewer that could not start: a status other than
// 0) calls `failed`. One that is still running has started a viewer.
bool OpenWithDesktop(const QUrl& url, const std::function<void()>& failed);

// Makes `opener` the one ShowTextFileToRead uses and returns the one before: tests put a
// recorder in place of the desktop's opener.
UrlOpener SetUrlOpener(UrlOpener opener);

// The folder that holds the running program: "/usr/games" for /usr/games/pipdesk, taken from
// /proc/self/exe (Qt's application folder where that cannot be read), or "".
std::string RunningProgramFolder();

// Opens a window of its own titled `title` showing `text` read-only: it can be scrolled,
// selected and copied, never changed; Esc closes it. It belongs to `owner` (when not null),
// so it takes input while `owner` runs modally and goes when `owner` goes; it deletes itself
// once closed. Returns the window.
QWidget* ShowTextWindow(const QString& title, const QString& text, QWidget* owner);

// Shows the file at `path` to read: through the URL opener, or in a ShowTextWindow owned by
// the running modal window when the opener cannot start a viewer or reports later that it
// failed (a viewer that fails counts as none). Returns false, showing nothing, when `path` is
// not a readable file.
bool ShowTextFileToRead(const std::string& path);

}  // namespace tk::qt
