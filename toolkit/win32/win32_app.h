// The program's entry on Win32: makes Win32 the platform of every dialog and runs the
// application object.
#pragma once

#include "toolkit/cwinapp.h"

namespace tk::win32 {

// Installs the Win32 platform and calls app->InitInstance(). FALSE ends the program at once
// (status 0); TRUE runs a message loop until the program is asked to quit. Without `app`
// nothing runs and the status is 1.
int RunApplication(CWinApp* app);

}  // namespace tk::win32
