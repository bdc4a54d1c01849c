#include "toolkit/qt/qt_app.h"

#include <QApplication>
#include <string>

#include "toolkit/qt/qt_site.h"

namespace tk::qt {

int RunApplication(CWinApp* app, const char* program_name) {
  if (!app) return 1;
  // Qt keeps argc and argv for its whole life; both live until this function returns.
  std::string name = program_name && *program_name ? program_name : "pipdesk";
  int argc = 1;
  char* argv[] = {name.data(), nullptr};
  QApplication qt(argc, argv);

  QtPlatform platform;
  Platform* previous = CurrentPlatform();
  SetCurrentPlatform(&platform);
  const int status = app->InitInstance() ? QApplication::exec() : 0;
  SetCurrentPlatform(previous);
  return status;
}

}  // namespace tk::qt
