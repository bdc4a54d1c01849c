// pipdesk in a browser: the same CRollApp and CRollDlg on the page realisation of the window
// layer. The page (index.html) loads this module; when the panel closes the page says that
// pipdesk has ended and offers to start it again.
#include <emscripten.h>

#include <cstdint>

#include "app/icon.h"
#include "engine/engine.h"
#include "toolkit/cwinapp.h"
#include "toolkit/icon.h"
#include "toolkit/web/web_app.h"

int main() {
  // The panel loads its icon while it is constructed, inside InitInstance.
  tk::RegisterIcon(&res::kMainframeIcon);
  return tk::web::RunApplication(tk::AfxGetApp());
}

// The generator's state, read by the browser tests to judge a roll exactly against the same
// engine built natively; reading it changes nothing.
extern "C" EMSCRIPTEN_KEEPALIVE uint32_t pip_generator_state() {
  return dice::GeneratorState();
}
