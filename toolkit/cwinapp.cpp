/*
 * Keeps one process-wide pointer to the application object constructed last and routes the help
 * command to its OnHelp.
 */
#include "toolkit/cwinapp.h"

namespace tk {
namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp() {
  g_app = this;
}

CWinApp::~CWinApp() {
  // An older object's destruction must not clear a newer one's registration.
  if (g_app == this) g_app = nullptr;
}

bool CWinApp::OnCommand(int id) {
  if (id != ID_HELP) return false;
  OnHelp();
  return true;
}

CWinApp* AfxGetApp() {
  return g_app;
}

}  // namespace tk
