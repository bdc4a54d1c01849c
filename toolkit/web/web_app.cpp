#include "toolkit/web/web_app.h"

#include "toolkit/web/web_site.h"

namespace tk::web {

int RunApplication(CWinApp* app) {
  if (!app) return 1;
  static WebPlatform platform;
  // The dialogs run inside InitInstance; the page has no loop of its own after them.
  RunOn(platform, *app, [] { return 0; });
  ShowProgramEnded(0);
  return 0;
}

}  // namespace tk::web
