// pipdesk.exe driven from outside by its tests under Wine: the program ended with its test,
// and a control's text and a message box of it read as another program reads them.
#pragma once

#include <string>

#include "toolkit/win32/win32_process.h"

#include <windows.h>

namespace pipdesk_outside {

// pipdesk.exe started with `arguments`, its window found by its caption within 20 s (a null
// window when none came).
tk::win32::Started StartPipdesk(const std::string& arguments = "");

// Ends a started program that is still running when its test ends early (a failed assertion):
// no window of it stays on the shared desktop for the tests that follow.
struct EndsWithTheTest {
  tk::win32::Started& run;
  ~EndsWithTheTest() {
    if (run.process) tk::win32::WaitForExit(run, 0);
  }
};

// The text of a control of another program's dialog, asked for with a time limit: "" when the
// window does not answer.
std::string ItemText(HWND dialog, int id);

// A visible message box of the process `id` (a window other than `dialog` that holds a message
// box's text), waited for up to `timeout_ms` (0: looked for once); nullptr when none came.
HWND FindBox(DWORD id, HWND dialog, unsigned timeout_ms);

}  // namespace pipdesk_outside
