// The window layer realised on a web page, compiled to WebAssembly: the dialog becomes a
// window drawn with the page's own elements (a caption bar and a client area holding one
// element per template row, in template order), and the page's events come back through
// CDialog::Dispatch. The page side lives in web_page.js.
//
// What it provides on the core (site_base.h), which keeps the reports after SetText, the radio
// siblings, what a click does to a check, the edits' rules and the end rules:
// - Every control of the template at its rectangle, dialog units turned into pixels from the
//   page font's measured average letter width and height; radio groups as the template makes
//   them (one radio group element each), tab stops in template order.
// - Reports: a click or tap on a button, Space on it, the arrow keys within a radio group and
//   an Alt mnemonic as Event::Clicked; an accepted change of an edit's text by any path the
//   page has (typing, a paste, a drop, an assistive tool) as Event::Changed; Esc, the caption
//   bar's close button and the Exit button as the cancel command; F1 and the guide link as
//   the help command.
// - A click on the page asks the core what it does to the checks (pip_page_clicked) and then
//   reports; a key or a paste asks the edit rules (pip_edit_accepts, pip_number_paste_fits).
//   Multi-line edits show "\r\r\n" as a line break and give it back. A read-only multi-line
//   edit is a plain box that no typing, paste or assistive tool edits.
// - Modal running and the message box with Asyncify: RunModal and ShowMessage wait for the
//   page's next event without returning to the caller, so that the order of effects is that
//   of a desktop (a box is seen before the handler goes on; one box after another).
// - Names: each radio group is a radio group named by its column ("Size of Die", "Sign of Add
//   to each Die"), each box that shows a column by what it shows ("Enable Size of Die"); the
//   captions on screen stay as they are.
// - Announcements go into a polite live region of the window (role "status"), out of sight.
// - The message box as a box inside the page with one OK button; the window is inert while
//   it shows, focus stays on OK, and Esc and Return close it.
//
// Where it knowingly differs from a desktop window:
// - A page window is never minimised: IsIconic is always false, DrawIcon and
//   EraseIconBackground draw nothing, and a paint request is raised once, as the window shows.
// - The text file shown for help is always the page's own guide, whatever the path.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/cdialog.h"
#include "toolkit/dialog_units.h"
#include "toolkit/site_base.h"

namespace tk::web {

class WebSite;

// One control as an element of the page. The texts the program sets are kept here as well,
// so that reading one back (a pull) costs no trip to the page unless the user can change it.
class WebControl : public ControlBase {
 public:
  WebControl(WebSite& site, size_t index);

  CString Text() const override;
  bool Checked() const override;
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override;
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;

 protected:
  void PutText(const CString& text) override;
  void PutChecked(bool checked) override;

 private:
  // True for an edit whose text the user can change, which is then read from the page.
  bool UserEditable() const;

  CString text_;
  bool visible_ = true;
  bool enabled_ = true;
};

// One dialog realised on the page.
class WebSite : public SiteBase {
 public:
  WebSite(const DialogTemplate& tmpl, CDialog& dialog);
  ~WebSite() override;
  WebSite(const WebSite&) = delete;
  WebSite& operator=(const WebSite&) = delete;

  // The base units the page font gave.
  BaseUnits base_units() const { return base_; }
  // Hands the dialog every event the page has queued so far, at once; RunModal does this
  // between its waits, tests after each action of theirs.
  void TakeEvents();
  // Runs `task` once the modal loop runs, before it first waits (tests drive a session so).
  void RunWhenModal(std::function<void()> task) { tasks_.push_back(std::move(task)); }

  int ShowMessage(const CString& text, const CString& caption, unsigned type) override;
  void SetIcon(HICON icon, int which) override;
  bool IsIconic() const override { return false; }
  PixelSize ClientSize() const override { return client_; }
  PixelSize SystemIconSize() const override { return {32, 32}; }
  void EraseIconBackground() override {}
  void DrawIcon(int, int, HICON) override {}
  void DefaultPaint() override {}
  // Puts `text` into the window's polite live region, which screen readers say when idle.
  void Announce(const CString& text) override;

  // The window on the page now, or nullptr: the page asks it what a click does.
  static WebSite* Open() { return open_site_; }

 protected:
  // Shows the window and hands the dialog the page's events until EndModal.
  int RunLoop() override;
  // Takes the window off the page.
  void Ended(int code) override;

 private:
  // Hands over one event as the page packed it.
  void Deliver(int packed);
  // Makes the control at template index `index` and its element.
  void AddControl(size_t index);
  // Removes the window from the page once.
  void Close();

  std::vector<std::function<void()>> tasks_;
  BaseUnits base_{};
  PixelSize client_{};
  bool open_ = false;
  static inline WebSite* open_site_ = nullptr;
};

// The platform of a page: dialogs as page windows, help as the page's own guide.
class WebPlatform : public Platform {
 public:
  std::unique_ptr<DialogSite> CreateSite(const DialogTemplate& tmpl, CDialog& dialog) override;
  // Shows the guide that the page carries beside the window; true.
  bool ShowTextFile(const std::string& path) override;
};

// Tells the page that the program has ended with `code`: the page says so and offers to start
// it again.
void ShowProgramEnded(int code);

}  // namespace tk::web
