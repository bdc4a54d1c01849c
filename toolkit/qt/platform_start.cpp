#include "toolkit/qt/platform_start.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace tk::qt {
namespace {

// One message as Qt gave it, its context copied: a platform plugin that failed to load may be
// gone again by the time the messages are handed on.
struct HeldMessage {
  QtMsgType type;
  std::string file, function, category;
  int line;
  QString text;
};

struct Held {
  std::mutex mutex;
  std::string program;
  std::vector<HeldMessage> messages;
};

Held& TheHeld() {
  static Held held;
  return held;
}

bool DisplayNamed() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

const char* OrNull(const std::string& text) {
  return text.empty() ? nullptr : text.c_str();
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  Held& held = TheHeld();
  const std::lock_guard lock(held.mutex);
  if (type != QtFatalMsg) {
    held.messages.push_back({type, context.file ? context.file : "",
                             context.function ? context.function : "",
                             context.category ? context.category : "", context.line, text});
    return;
  }
  std::vector<std::string> said;
  for (const HeldMessage& message : held.messages) said.push_back(message.text.toStdString());
  said.push_back(text.toStdString());
  const std::string line =
      held.program + ": cannot open a window: " + NoWindowReason(said, DisplayNamed()) + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  // Qt is half made and would abort after this handler: end here, running no destructor.
  std::_Exit(1);
}

}  // namespace

std::string NoWindowReason(const std::vector<std::string>& messages, bool display_named) {
  bool unreached = false;
  for (const std::string& message : messages)
    unreached = unreached || message.find("could not connect to display") != std::string::npos;
  return !display_named || unreached ? "no display" : "no window system could be started";
}

PlatformStartGuard::PlatformStartGuard(const std::string& program) {
  Held& held = TheHeld();
  {
    const std::lock_guard lock(held.mutex);
    const auto slash = program.find_last_of('/');
    held.program = slash == std::string::npos ? program : program.substr(slash + 1);
    held.messages.clear();
  }
  previous_ = qInstallMessageHandler(Hold);
}

PlatformStartGuard::~PlatformStartGuard() {
  qInstallMessageHandler(previous_);
  std::vector<HeldMessage> messages;
  {
    Held& held = TheHeld();
    const std::lock_guard lock(held.mutex);
    messages.swap(held.messages);
  }
  // Handed on through the logging functions, so that the handler before (Qt's own one when
  // there was none) and its filter rules see them as Qt gave them.
  for (const HeldMessage& m : messages) {
    const QMessageLogContext context(OrNull(m.file), m.line, OrNull(m.function),
                                     OrNull(m.category));
    qt_message_output(m.type, context, m.text);
  }
}

}  // namespace tk::qt
