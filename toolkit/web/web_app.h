// The program's entry on a page: makes the page the platform of every dialog and runs the
// application object.
#pragma once

#include "toolkit/cwinapp.h"

namespace tk::web {

// Installs the page platform and calls app->InitInstance(), whose dialogs run on the page
// until they end; then the page says that the program has ended and offers to start it again.
// Returns 0; without `app` nothing runs and the status is 1.
int RunApplication(CWinApp* app);

}  // namespace tk::web
