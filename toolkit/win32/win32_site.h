// The window layer realised on Win32: the dialog built by the system's dialog manager from the
// program's own extended dialog template resource, its controls the system's buttons, edits
// and statics, message boxes the system's own.
//
// What it provides on the core (site_base.h), which keeps the reports after SetText, the radio
// siblings and the end rules:
// - Reports: BN_CLICKED as Event::Clicked, EN_CHANGE as Event::Changed, whoever sent them
//   (but our own SetText's, which the core reports); Esc, the close button and the system
//   menu's Close as the cancel command (IDCANCEL), F1 as the help command (ID_HELP), WM_PAINT
//   as Event::Paint, WM_QUERYDRAGICON as Event::QueryDragIcon.
// - The paste rule: a number edit judges every change that is not our own SetText (keys,
//   Ctrl+V, Shift+Insert, the context menu, WM_PASTE, WM_SETTEXT or EM_REPLACESEL from
//   another program) by what it leaves, with NumberPasteFits; a refused one is undone whole
//   with the beep of a refused key and reports nothing, a taken one reports once.
// - Multi-line text as it is, "\r\r\n" both ways.
// - Announcements (a roll's total): a UI Automation notification on Windows 10 1709 and
//   later, looked up at run time; elsewhere, Wine included, a status text of no size takes
//   the words and EVENT_OBJECT_LIVEREGIONCHANGED is raised for it.
// - Names: a control is named by its caption, and the group boxes frame the columns. The
//   longer names of the page ("Enable Add to each roll", "Size of Die") are not given here:
//   the platform's means beyond the caption is MSAA's annotation (IAccPropServices'
//   SetHwndPropStr, through COM), which Wine 8 answers with E_NOTIMPL, its accessible object
//   still naming the box "Enable"; no test under Wine could see it.
// - A message box shown while another thread's or program's sent message is being handled
//   answers that sender first (ReplyMessage, TRUE): the sender never waits for the user.
// - Read-only edits: another program's WM_SETTEXT or EM_REPLACESEL is refused (the system's
//   read-only edit refuses keys and the clipboard only).
// - The keyboard model (tab_order.h): every control asks the dialog manager for Tab and
//   Shift+Tab, a radio button for the arrow keys too, and moves the focus by the model; the
//   frames lose their tab-stop style when built, so that no path gives them the focus. The
//   focus starts on the first stop, with its mark shown from the start. A check box without
//   a caption, whose mark the system would draw around the caption it lacks, shows it as a
//   dotted frame around the box; an empty read-only edit, which has no text for Tab to
//   select and would show only the blinking caret, a dotted frame inside its edge.
// - Hidden and greyed controls take no click or key from anyone (a click on a hidden radio
//   button would have the system walk its group for ever); the default button: the first
//   push button with the default look is the dialog's default; the window opens centred on
//   its monitor's work area and ignores a maximise request; a checked push-like radio button
//   is drawn sunken in the chosen colours (4:1 from the button face).
//
// Where it knowingly differs from the system's own behaviour:
// - A single-line edit's EN_CHANGE for another program's WM_SETTEXT into a writable
//   multi-line one is raised by us (the system's multi-line edit sends none for a set text).
// - A number edit holds one character past its limit inside (the guard keeps the limit that
//   EM_LIMITTEXT sets and EM_GETLIMITTEXT reads), so that a paste cut at the limit is seen as
//   too long; a key past the limit is refused after it went in, not before.
// - A click sent to a hidden or greyed control is dropped, where the system would act on it.
//
// This header names no system type, so that windows.h and its macros (MessageBox,
// GetWindowText, LoadIcon) stay inside this folder's .cpp files: window handles are void*.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/cdialog.h"
#include "toolkit/site_base.h"

namespace tk::win32 {

// A window handle (HWND) without the system header.
using WindowHandle = void*;
// An icon handle (HICON) without the system header.
using SystemIcon = void*;

class Win32Site;

// One control: a child window of the dialog, found by its template row's id.
class Win32Control : public ControlBase {
 public:
  // Puts the control's guard in front of the system's own procedure of `window`, the child
  // of template row `index` of `site`.
  Win32Control(Win32Site& site, size_t index, WindowHandle window);
  ~Win32Control() override;
  Win32Control(const Win32Control&) = delete;
  Win32Control& operator=(const Win32Control&) = delete;

  // The window text as it is: "\r\r\n" stays "\r\r\n" both ways.
  CString Text() const override;
  bool Checked() const override;
  // The control's own visible flag, also while the dialog itself is not yet shown.
  bool Visible() const override;
  void SetVisible(bool visible) override;
  bool Enabled() const override;
  void SetEnabled(bool enabled) override;

  WindowHandle window() const { return window_; }
  // True while this radio button takes the focus: Wine reports a click then, which is no
  // choice of the user's.
  bool TakingFocus() const;
  // True while a change of this number edit is being judged: its change report then waits
  // for the verdict (one report when taken, none when refused) and is held back here.
  bool HoldsChange();
  // True while our own PutText writes: the system's EN_CHANGE for it is not heard, the core
  // reports the text once.
  bool Writing() const;

  struct Guard;

 protected:
  // Sets the window text (the system's EN_CHANGE for it unheard).
  void PutText(const CString& text) override;
  void PutChecked(bool checked) override;

 private:
  WindowHandle window_;
  std::unique_ptr<Guard> guard_;
};

// One dialog window made from the template resource with the id of `tmpl`.
class Win32Site : public SiteBase {
 public:
  // Builds the window hidden (it is shown by RunModal, after OnInitDialog); `window()` is
  // nullptr when the resource is missing or the system refuses the window.
  Win32Site(const DialogTemplate& tmpl, CDialog& dialog);
  ~Win32Site() override;
  Win32Site(const Win32Site&) = delete;
  Win32Site& operator=(const Win32Site&) = delete;

  WindowHandle window() const { return window_; }
  // The child window of the control with `id`, or nullptr.
  WindowHandle Item(int id) const;
  // The system icon that `icon` stands for: the program's icon group of the same id at the
  // standard icon size, shared; nullptr for none.
  static SystemIcon SystemIconOf(HICON icon);

  // Tab (`forward`) or Shift+Tab from control `from`: the next tab stop of the keyboard model
  // (tab_order.h) takes the focus.
  void MoveFocus(size_t from, bool forward);
  // Down or Right (`forward`), Up or Left on radio button `button`: the next button of its
  // group takes the focus and is clicked.
  void Arrow(size_t button, bool forward);

  // The dialog procedure's entry: one window message; returns what the procedure returns.
  intptr_t HandleMessage(unsigned message, uintptr_t wparam, intptr_t lparam);

  // DialogSite
  int ShowMessage(const CString& text, const CString& caption, unsigned type) override;
  void SetIcon(HICON icon, int which) override;
  bool IsIconic() const override;
  PixelSize ClientSize() const override;
  PixelSize SystemIconSize() const override;
  void EraseIconBackground() override;
  void DrawIcon(int x, int y, HICON icon) override;
  void DefaultPaint() override { default_paint_ = true; }
  // Has a screen reader say `text`: a UI Automation notification where the system has one
  // (Windows 10 1709 and later), else a live-region change of a status text of no size.
  void Announce(const CString& text) override;
  // The status text that carries announcements where no notification can, once made.
  WindowHandle announcer() const { return announcer_; }

 protected:
  // Shows the window and runs its messages until EndModal; -1 when the program is asked to
  // quit first.
  int RunLoop() override;
  // Wakes the modal loop.
  void Ended(int code) override;

 private:
  Win32Control& ControlOf(size_t index) { return static_cast<Win32Control&>(ControlAt(index)); }
  void SetDefaultButton();
  void FocusOn(size_t index);  // the focus to control `index`, marked; nothing for kNoControl
  intptr_t Paint();
  void* PaintContext();  // the HDC of the paint in progress, begun on first use

  WindowHandle window_ = nullptr;
  WindowHandle announcer_ = nullptr;  // made on the first announcement without notifications
  struct PaintState;
  std::unique_ptr<PaintState> paint_;
  bool default_paint_ = false;
};

// Dialogs as Win32 windows from the program's own resources; text files shown by the system.
class Win32Platform : public Platform {
 public:
  // Hands `file` to the system with `parameters`, as the shell's "open" does; true when a
  // program started. Texts in UTF-8.
  using Launch = std::function<bool(const std::string& file, const std::string& parameters)>;

  // The shell's own launch.
  Win32Platform();
  // `launch` in place of the shell's (a test records what would be started).
  explicit Win32Platform(Launch launch) : launch_(std::move(launch)) {}

  std::unique_ptr<DialogSite> CreateSite(const DialogTemplate& tmpl, CDialog& dialog) override;
  // The folder of the running program, in UTF-8: "C:\Program Files\Pipdice" for
  // C:\Program Files\Pipdice\pipdesk.exe.
  std::string ProgramFolder() const override;
  // Opens a readable file in the system's viewer for its kind ("dice.txt": the text viewer),
  // or in notepad.exe when the shell starts none. False, starting nothing, when the file cannot
  // be read. "/" and "\" both part folders.
  bool ShowTextFile(const std::string& path) override;

 private:
  Launch launch_;
};

}  // namespace tk::win32
