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

namespace {

// Where the guide lies from the folder that holds the program, joined as the platform writes
// paths: "C:\Program Files\Pipdice\dice.txt", "/usr/games/../share/doc/pipdice/dice.txt".
#ifdef _WIN32
constexpr const char* kFolderSeparator = "\\";
constexpr const char* kGuidePath = "dice.txt";
#else
constexpr const char* kFolderSeparator = "/";
constexpr const char* kGuidePath = "../share/doc/pipdice/dice.txt";
// Where a build tree keeps the guide it makes, from the folder that holds its programs
// (packaging/CMakeLists.txt writes it there): build/pipdesk reads build/packaging/generated/
// dice.txt before it is installed.
constexpr const char* kBuildGuidePath = "packaging/generated/dice.txt";
#endif

std::string InFolder(const std::string& folder, const char* path) {
  return folder.empty() ? std::string(path) : folder + kFolderSeparator + path;
}

}  // namespace

void CRollApp::OnHelp() {
  tk::Platform* platform = tk::CurrentPlatform();
  if (platform == nullptr) return;
  const std::string folder = platform->ProgramFolder();
  const std::string path = InFolder(folder, kGuidePath);
  if (platform->ShowTextFile(path)) return;
#ifndef _WIN32
  if (platform->ShowTextFile(InFolder(folder, kBuildGuidePath))) return;
#endif
  auto* dlg = static_cast<tk::CDialog*>(m_pMainWnd);
  if (dlg != nullptr && dlg->site() != nullptr)
    dlg->MessageBox("The guide cannot be found: " + path, "Oh Oh");
}

CRollApp theApp;
