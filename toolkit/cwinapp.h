// CWinApp: the application object. The program's main routine hands it to a realisation's
// entry point, which calls InitInstance once and ends the process when it returns FALSE.
#pragma once

#include "toolkit/cwnd.h"
#include "toolkit/types.h"

namespace tk {

class CWinApp {
 public:
  CWinApp();
  virtual ~CWinApp();

  // Start-up work; returning FALSE ends the program without a message loop of its own.
  virtual BOOL InitInstance() { return FALSE; }
  // The help command (ID_HELP): the program ships no help file, so it shows nothing.
  virtual void OnHelp() {}
  // Commands the dialog did not handle arrive here; returns false when nobody handles them.
  virtual bool OnCommand(int id);

  // The application's main window while it runs.
  CWnd* m_pMainWnd = nullptr;
};

// The one application object of this process, or nullptr.
CWinApp* AfxGetApp();

}  // namespace tk
