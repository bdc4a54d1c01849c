#include "toolkit/qt/qt_app.h"

#include <QApplication>
#include <optional>
#include <string>

#include "toolkit/qt/platform_start.h"
#include "toolkit/qt/qt_site.h"

namespace tk::qt {

int RunApplication(CWinApp* app, const char* program_name) {
  if (!app) return 1;
  // Qt keeps argc and argv for its whole life; both live until this function returns.
  std::string name = program_name && *program_name ? program_name : "pipdesk";
  int argc = 1;
  char* argv[] = {name.data(), nullptr};
  // Without a window system: one line and status 1 instead of Qt's abort.
  std::optional<PlatformStartGuard> guard(std::in_place, name);
  QApplication qt(argc, argv);
  guard.reset();

  QtPlatform platform;
  return RunOn(platform, *app, [] { return QApplication::exec(); });
}

}  // namespace tk::qt
