// The program's entry on Qt: starts Qt, makes Qt the platform of every dialog and runs the
// application object.
#pragma once

#include "toolkit/cwinapp.h"

namespace tk::qt {

// Starts Qt with `program_name` as its only argument, so that Qt's own switches on the
// command line (-style, -platform, ...) change nothing, installs the Qt platform and calls
// app.InitInstance(). FALSE ends the program at once (status 0); TRUE enters Qt's event loop
// until the last window closes. Without `app` nothing runs and the status is 1; when no
// window can be opened (no display), one line "pipdesk: cannot open a window: no display" and
// the process ends with status 1.
int RunApplication(CWinApp* app, const char* program_name);

}  // namespace tk::qt
