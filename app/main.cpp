// pipdesk: the dice panel program. The command line is never looked at: `pipdesk -style x`
// starts the same window as `pipdesk`.
#include <QGuiApplication>

#include "app/icon.h"
#include "process/std_descriptors.h"
#include "toolkit/cwinapp.h"
#include "toolkit/icon.h"
#include "toolkit/qt/qt_app.h"

int main(int argc, char** argv) {
  // Before Qt opens anything: its X connection must not land on a closed descriptor 2.
  process::OpenMissingStdDescriptors();
  // The panel loads its icon while it is constructed, inside InitInstance.
  tk::RegisterIcon(&res::kMainframeIcon);
  QGuiApplication::setDesktopFileName(QStringLiteral(PIP_APP_ID));  // its menu entry's id
  return tk::qt::RunApplication(tk::AfxGetApp(), argc > 0 ? argv[0] : nullptr);
}
