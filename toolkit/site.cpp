#include "toolkit/site.h"

#include "toolkit/cwinapp.h"

namespace tk {
namespace {

Platform* g_platform = nullptr;

}  // namespace

Platform* CurrentPlatform() {
  return g_platform;
}

void SetCurrentPlatform(Platform* platform) {
  g_platform = platform;
}

int RunOn(Platform& platform, CWinApp& app, const std::function<int()>& loop) {
  Platform* previous = CurrentPlatform();
  SetCurrentPlatform(&platform);
  const int status = app.InitInstance() ? loop() : 0;
  SetCurrentPlatform(previous);
  return status;
}

}  // namespace tk
