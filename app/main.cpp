// pipdesk: the dice panel program. The command line is never looked at: `pipdesk -style x`
// starts the same window as `pipdesk`.
#include "app/icon.h"
#include "toolkit/cwinapp.h"
#include "toolkit/icon.h"
#include "toolkit/qt/qt_app.h"

int main(int argc, char** argv) {
  // The panel loads its icon while it is constructed, inside InitInstance.
  tk::RegisterIcon(&res::kMainframeIcon);
  return tk::qt::RunApplication(tk::AfxGetApp(), argc > 0 ? argv[0] : nullptr);
}
