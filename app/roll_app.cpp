#include "app/roll_app.h"

#include "panel/roll_dlg.h"

tk::BOOL CRollApp::InitInstance() {
  CRollDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();
  // The panel is gone once this returns; keep no pointer to it.
  m_pMainWnd = nullptr;
  return tk::FALSE;
}

CRollApp theApp;
