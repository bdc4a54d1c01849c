#include "app/roll_app.h"

#include <string>

#include "panel/roll_dlg.h"
#include "toolkit/site.h"

tk::BOOL CRollApp::InitInstance() {
  CRollDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();
  // The panel is gone once this returns; keep no pointer to it.
  m_pMainWnd = nullptr;
  return tk::FALSE;
}

const char* GuidePath() {
#ifdef _WIN32
  return "dice.txt";
#else
  return "../share/doc/pipdice/dice.txt";
#endif
}

// The separator between a folder and a name in it, as the platform writes paths:
// "C:\Program Files\Pipdice\dice.txt", "/usr/games/../share/doc/pipdice/dice.txt".
#ifdef _WIN32
constexpr const char* kFolderSeparator = "\\";
#else
constexpr const char* kFolderSeparator = "/";
#endif

void CRollApp::OnHelp() {
  tk::Platform* platform = tk::CurrentPlatform();
  if (platform == nullptr) return;
  const std::string folder = platform->ProgramFolder();
  const std::string path =
      folder.empty() ? std::string(GuidePath()) : folder + kFolderSeparator + GuidePath();
  if (platform->ShowTextFile(path)) return;
  auto* dlg = static_cast<tk::CDialog*>(m_pMainWnd);
  if (dlg != nullptr && dlg->site() != nullptr)
    dlg->MessageBox("The guide cannot be found: " + path, "Oh Oh");
}

CRollApp theApp;
