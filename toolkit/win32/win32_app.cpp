#include "toolkit/win32/win32_app.h"

#include "toolkit/win32/win32_site.h"

#include <windows.h>

namespace tk::win32 {

int RunApplication(CWinApp* app) {
  if (!app) return 1;
  Win32Platform platform;
  return RunOn(platform, *app, [] {
    MSG msg{};
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
  });
}

}  // namespace tk::win32
