// One realised dialog window: the controls built from a template and the window services the
// dialog code needs. A realisation (memory, Qt, Win32, the page) implements it on the core's
// SiteBase (site_base.h); CDialog drives it. The contract of control.h binds the window as
// well as its controls: user events of every path reach CDialog::Dispatch once, and the end
// rules of modal_end.h hold.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "toolkit/control.h"
#include "toolkit/template.h"
#include "toolkit/types.h"

namespace tk {

// A size in pixels.
struct PixelSize {
  int width, height;
};

class DialogSite {
 public:
  virtual ~DialogSite() = default;

  // The template the window was built from.
  virtual const DialogTemplate& Template() const = 0;
  // The control at template index `index`.
  virtual Control& At(size_t index) = 0;

  // Shows a modal box owned by the dialog with one OK button and no icon; returns IDOK when
  // dismissed. The dialog takes no input meanwhile.
  virtual int ShowMessage(const CString& text, const CString& caption, unsigned type) = 0;

  // Runs the modal loop until EndModal; returns the end code. Ended before (as during
  // OnInitDialog), it shows nothing and returns the end code at once.
  virtual int RunModal() = 0;
  // Ends the modal loop with `code`; from then on no event reaches the dialog.
  virtual void EndModal(int code) = 0;

  // Sets the window's large (ICON_BIG) or small (ICON_SMALL) icon.
  virtual void SetIcon(HICON icon, int which) = 0;
  // True while the window is minimised.
  virtual bool IsIconic() const = 0;
  // The client area's size in pixels.
  virtual PixelSize ClientSize() const = 0;
  // The system's standard icon size (32 x 32 on most desktops).
  virtual PixelSize SystemIconSize() const = 0;
  // Fills the minimised window's background, as the erase-icon-background message does.
  virtual void EraseIconBackground() = 0;
  // Draws `icon` at its standard size with its top left at (x, y) of the client area.
  virtual void DrawIcon(int x, int y, HICON icon) = 0;
  // Paints the dialog and its controls as usual.
  virtual void DefaultPaint() = 0;

  // Tells assistive tools `text` ("Total = 10, Average = 3.3333") without moving the focus, as
  // the platform tells a change that the user did not ask to hear by moving there. A
  // realisation without such a means says nothing.
  virtual void Announce(const CString& text) { (void)text; }
};

class CDialog;
class CWinApp;

// Makes dialog windows from templates: the realisation in use for this process.
class Platform {
 public:
  virtual ~Platform() = default;
  // Builds the window and every control of `tmpl` for `dialog`, which receives its events
  // through CDialog::Dispatch. Returns nullptr when the window cannot be created.
  virtual std::unique_ptr<DialogSite> CreateSite(const DialogTemplate& tmpl, CDialog& dialog) = 0;

  // The folder that holds the running program ("/usr/games" for /usr/games/pipdesk), or ""
  // when it cannot be told.
  virtual std::string ProgramFolder() const { return {}; }
  // Shows the text file at `path` to read: in the desktop's viewer for text files or, where
  // none can be started, in a read-only window of the realisation's own. Returns false, showing
  // nothing, when the file cannot be read. A realisation that carries its guide itself (a page)
  // may show that whatever the path.
  virtual bool ShowTextFile(const std::string& path) {
    (void)path;
    return false;
  }
};

// The platform that DoModal uses, nullptr until set.
Platform* CurrentPlatform();
// Sets the platform that DoModal uses; once by the program's main routine (or by a test).
void SetCurrentPlatform(Platform* platform);

// What every realisation's RunApplication does once its platform is up: makes `platform` the
// current one, calls app.InitInstance() and, when that gives TRUE, runs `loop` (the platform's
// event loop until the program quits) for the status; FALSE gives 0 at once. The platform that
// was current before is current again afterwards.
int RunOn(Platform& platform, CWinApp& app, const std::function<int()>& loop);

}  // namespace tk
