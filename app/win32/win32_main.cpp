// pipdesk.exe: the dice panel program on Windows. The command line is never looked at.
#include "app/icon.h"
#include "toolkit/cwinapp.h"
#include "toolkit/icon.h"
#include "toolkit/win32/win32_app.h"

int main() {
  // The panel loads its icon while it is constructed, inside InitInstance.
  tk::RegisterIcon(&res::kMainframeIcon);
  return tk::win32::RunApplication(tk::AfxGetApp());
}
