#include "toolkit/web/web_app.h"

#include "toolkit/web/web_site.h"

namespace tk::web {

int RunApplication(CWinApp* app) {
  if (!app) return 1;
  static WebPlatform platform;
  Platform* previous = CurrentPlatform();
  SetCurrentPlatform(&platform);
  app->InitInstance();
  SetCurrentPlatform(previous);
  ShowProgramEnded(0);
  return 0;
}

}  // namespace tk::web
