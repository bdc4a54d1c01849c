// pipdesk.exe as a whole program under Wine: its window opens whatever the command line says,
// and Esc or the window's close button ends it with status 0.
#include <gtest/gtest.h>

#include <string>

#include "panel/resource.h"
#include "panel/roll_template.h"
#include "toolkit/win32/win32_process.h"

#include <windows.h>

namespace {

using tk::win32::Started;

TEST(PipdeskProcess, OpensItsWindowAndEndsWithStatus0OnEscOrClose) {
  struct Case {
    const char* what;
    const char* arguments;
    UINT message;
    WPARAM wparam;
  };
  const Case cases[] = {
      {"Esc", "", WM_KEYDOWN, VK_ESCAPE},
      {"close button", "-style nothing /D:3 /?", WM_SYSCOMMAND, SC_CLOSE},
  };
  for (const Case& c : cases) {
    Started run = tk::win32::StartAndFindWindow(PIPDESK_EXE, c.arguments,
                                                std::string(res::kDialogCaption), 20000);
    ASSERT_NE(run.process, nullptr) << c.what;
    ASSERT_NE(run.window, nullptr) << c.what;
    HWND window = static_cast<HWND>(run.window);
    char params[128] = {};
    GetDlgItemTextA(window, res::IDC_PARAMS, params, sizeof params);
    EXPECT_STREQ(params, "roll 1  6-sided dice \r\r\n     +0/die      +0/roll ") << c.what;
    PostMessageA(window, c.message, c.wparam, 0);
    EXPECT_EQ(tk::win32::WaitForExit(run, 20000), 0) << c.what;
  }
}

}  // namespace
