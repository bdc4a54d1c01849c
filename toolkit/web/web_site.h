// The window layer realised on a web page, compiled to WebAssembly: the dialog becomes a
// window drawn with the page's own elements (a caption bar and a client area holding one
// element per template row, in template order), and the page's events come back through
// CDialog::Dispatch. The page side lives in web_page.js.
//
// What it implements:
// - Every control of the template at its rectangle, dialog units turned into pixels from the
//   page font's measured average letter width and height; radio groups as the template makes
//   them (one radio group element each), tab stops in template order.
// - Reports: a click or tap on a button, Space on it, the arrow keys within a radio group and
//   an Alt mnemonic as Event::Clicked; an accepted change of an edit's text by any path the
//   page has (typing, a paste, a drop, an assistive tool) as Event::Changed; Esc, the caption
//   bar's close button and the Exit button as the cancel command; F1 and the guide link as
//   the help command. A text the program sets into an edit reports one Changed event, as on
//   the other platforms; no other setting reports anything.
// - Checking a radio button, from code or by a click, clears the rest of its group. A number
//   edit takes a key or a paste whole or not at all, as NumberPasteFits judges it. The end
//   rules are ModalEnd's. Multi-line edits show "\r\r\n" as a line break and give it back.
//   A read-only multi-line edit is a plain box that no typing, paste or assistive tool
//   edits.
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
#include "toolkit/control.h"
#include "toolkit/modal_end.h"
#include "toolkit/radio_groups.h"
#include "toolkit/site.h"
#include "toolkit/web/web_text.h"

namespace tk::web {

class WebSite;

// One control as an element of the page. The texts the program sets are kept here as well,
// so that reading one back (a pull) costs no trip to the page unless the user can change it.
class WebControl : public Control {
 public:
  WebControl(WebSite& site, const ControlTemplate& row, size_t index);

  const ControlTemplate& Row() const override { return *row_; }
  CString Text() const override;
  void SetText(const CString& text) override;
  bool Checked() const override;
  void SetChecked(bool checked) override;
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override;
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;

 private:
  // True for an edit whose text the user can change, which is then read from the page.
  bool UserEditable() const;

  WebSite* site_;
  const ControlTemplate* row_;
  size_t index_;
  CString text_;
  bool visible_ = true;
  bool enabled_ = true;
};

// One dialog realised on the page.
class WebSite : public DialogSite {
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

  const DialogTemplate& Template() const override { return *template_; }
  Control& At(size_t index) override { return *controls_.at(index); }
  int ShowMessage(const CString& text, const CString& caption, unsigned type) override;
  int RunModal() override;
  void EndModal(int code) override;
  void SetIcon(HICON icon, int which) override;
  bool IsIconic() const override { return false; }
  PixelSize ClientSize() const override { return client_; }
  PixelSize SystemIconSize() const override { return {32, 32}; }
  void EraseIconBackground() override {}
  void DrawIcon(int, int, HICON) override {}
  void DefaultPaint() override {}
  // Puts `text` into the window's polite live region, which screen readers say when idle.
  void Announce(const CString& text) override;

 private:
  friend class WebControl;
  // Hands one event to the dialog unless the window has ended.
  void Report(Event event, int id);
  // Hands over one event as the page packed it.
  void Deliver(int packed);
  // Makes the control at template index `index` and its element.
  void AddControl(size_t index);
  // Removes the window from the page once.
  void Close();

  const DialogTemplate* template_;
  std::vector<std::unique_ptr<WebControl>> controls_;
  std::vector<RadioGroup> groups_;
  std::vector<std::function<void()>> tasks_;
  ModalEnd end_;
  BaseUnits base_{};
  PixelSize client_{};
  bool open_ = false;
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
