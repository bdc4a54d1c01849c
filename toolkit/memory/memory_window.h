// The in-memory realisation of the window layer: controls as plain values, and user actions
// (clicks, keystrokes, pastes, Esc, close, F1, minimising) that behave as the real controls do
// and reach the dialog through CDialog::Dispatch like real events. Used by tests and fuzzing.
//
// What it provides on the core (site_base.h): StoredControl's values, a caret and a record of
// the program's calls; the user actions as input hooks; a modal loop that runs a script. The
// rules (reports, radio siblings, the edits' rules of edit_rules.h, the end rules) are the
// core's. Where it knowingly differs from a real platform:
// - No selection: a paste goes in at the caret; ClearEdit stands for "select all, delete".
// - Another program's text (SendText) is the one path that puts any text into a number edit,
//   as a message from outside does on a real platform; the panel's rules for such texts are
//   tested through it. No assistive tool reaches it.
// - Multi-line edits keep any text as set; no line breaking, scrolling or fonts.
// - The focus is an index that the keys of the keyboard model (tab_order.h) move and a click
//   sets; it has no mark to show. No painting or pixels: Paint reports, DefaultPaint only
//   counts.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "toolkit/cdialog.h"
#include "toolkit/edit_rules.h"
#include "toolkit/site_base.h"
#include "toolkit/stored_control.h"

namespace tk::memory {

class MemorySite;

// One call the program made on the window, as the site records it once asked to:
// {Op::Show, 1046, 0} hid control 1046. Icons record their ICON_BIG or ICON_SMALL as `value`
// and id 0; a test may add its own Note rows (say, where the clock was read).
struct WindowCall {
  enum class Op { Text, Check, Show, Enable, Icon, Note };
  Op op;
  int id;
  int value;
  friend bool operator==(const WindowCall&, const WindowCall&) = default;
};
class MemoryPlatform;

// One control as plain values, with a caret and the record of the program's calls.
class MemoryControl : public StoredControl {
 public:
  MemoryControl(MemorySite& site, size_t index);

  // Records the call, then keeps the core's rules.
  void SetText(const CString& text) override;
  void SetChecked(bool checked) override;
  void SetVisible(bool visible) override;
  void SetEnabled(bool enabled) override;

  // Caret position in an edit (0 .. text size).
  size_t caret() const { return caret_; }
  // How many times SetText stored a text: a push that finds an equal text adds nothing.
  int text_writes() const { return text_writes_; }

 protected:
  // Stores the text and puts the caret at its end.
  void PutText(const CString& text) override;

 private:
  friend class MemorySite;
  MemorySite& memory() const;
  size_t caret_ = 0;
  int text_writes_ = 0;
};

// One message box as the user saw it.
struct ShownMessage {
  const CDialog* owner;
  CString text;
  CString caption;
  unsigned type;
};

// One icon drawn while minimised.
struct DrawnIcon {
  int x, y;
  HICON icon;
};

// A realised dialog window held in memory.
class MemorySite : public SiteBase {
 public:
  MemorySite(const DialogTemplate& tmpl, CDialog& dialog);
  ~MemorySite() override;

  // The control with `id`; nullptr when the template has none.
  MemoryControl* Find(int id);
  // The control with `id`; the id must exist.
  MemoryControl& Item(int id);

  // --- user actions; each goes through the routing table like a real event ---
  // A click on a shown, enabled control. A radio button becomes the checked one of its group,
  // a check box toggles, and the click is reported; clicks on group boxes and statics, and on
  // hidden or disabled controls, report nothing.
  void Click(int id);
  // One keystroke into a shown, enabled edit at its caret. A digits-only edit refuses other
  // characters, a read-only edit refuses all; an accepted key reports one change.
  void TypeKey(int id, char key);
  // Types each character of `keys` in turn (one report per accepted key).
  void Type(int id, std::string_view keys);
  // Deletes the character before the caret (one report when something was deleted).
  void Backspace(int id);
  // Selects everything and deletes it (one report when the edit was not empty).
  void ClearEdit(int id);
  // Inserts `text` at the caret as a paste does (one report), unless the edit is read-only,
  // hidden or disabled; an edit takes it only whole under its rules (edit_rules.h).
  void Paste(int id, std::string_view text);
  // Another program sets the edit's whole text by a message: any text, hidden and disabled
  // edits too (one report), until the window has ended; a read-only edit refuses it.
  void SendText(int id, std::string_view text);
  // Puts the caret of a shown, enabled edit at `pos` (clamped to the text), as a click into the
  // text does; reports nothing.
  void PlaceCaret(int id, size_t pos);
  // Tab (`forward`) or Shift+Tab: the focus moves to the next tab stop (tab_order.h).
  void PressTab(bool forward);
  // Down or Right (`forward`), Up or Left: on a radio button the focus moves to the next usable
  // button of its group, which is clicked; elsewhere nothing happens.
  void PressArrow(bool forward);
  // The template index of the control with the focus: the first tab stop once the window
  // runs, the last one clicked or reached by a key; -1 before.
  int focused() const { return focus_ == kNoFocus ? -1 : static_cast<int>(focus_); }
  // Esc, the window's close button and F1.
  void PressEscape();
  void CloseWindow();
  void PressF1();
  // Minimises (true) or restores (false) the window; a minimised window is painted.
  void SetMinimized(bool minimized);
  // A paint request and a drag-icon query, as the desktop sends them.
  void Paint();
  HICON QueryDragIcon();
  // The client size the window reports (defaults to the template size at 1 px per unit).
  void SetClientSize(PixelSize size) { client_ = size; }

  // Starts (true) or stops recording the program's calls on the controls and the icons.
  void RecordCalls(bool on) { recording_ = on; }
  // The calls recorded so far, in the order made.
  const std::vector<WindowCall>& calls() const { return calls_; }
  // Adds a row of the caller's own to the record (when recording).
  void Note(int id) { Record(WindowCall::Op::Note, id, 0); }
  void ClearCalls() { calls_.clear(); }

  // --- what the user saw ---
  const std::vector<ShownMessage>& messages() const { return messages_; }
  // What the window told assistive tools, in order.
  const std::vector<CString>& announcements() const { return announcements_; }
  void ClearMessages() { messages_.clear(); }
  HICON icon(int which) const { return which == ICON_BIG ? big_icon_ : small_icon_; }
  const std::vector<DrawnIcon>& drawn_icons() const { return drawn_; }
  int erase_count() const { return erases_; }
  int default_paints() const { return default_paints_; }

  // DialogSite
  int ShowMessage(const CString& text, const CString& caption, unsigned type) override;
  void SetIcon(HICON icon, int which) override;
  bool IsIconic() const override { return minimized_; }
  PixelSize ClientSize() const override { return client_; }
  PixelSize SystemIconSize() const override { return {32, 32}; }
  void EraseIconBackground() override { ++erases_; }
  void DrawIcon(int x, int y, HICON icon) override { drawn_.push_back({x, y, icon}); }
  void DefaultPaint() override { ++default_paints_; }
  void Announce(const CString& text) override { announcements_.push_back(text); }

  // What RunModal does while "the user" works the window; set by MemoryPlatform.
  std::function<void(MemorySite&)> script;

 protected:
  // Runs the script; IDCANCEL when it ends without ending the window.
  int RunLoop() override;

 private:
  friend class MemoryControl;
  friend class MemoryPlatform;
  void Record(WindowCall::Op op, int id, int value) {
    if (recording_) calls_.push_back({op, id, value});
  }
  // Puts `text` into edit `c` at its caret and reports, when the edit's rules take it.
  void Insert(MemoryControl& c, std::string_view text);
  MemoryControl* Editable(int id);  // a usable edit that is not read-only, else nullptr
  MemoryControl* Usable(int id);    // shown and enabled in an open window, else nullptr

  CDialog* dialog_;
  std::vector<ShownMessage> messages_;
  std::vector<CString> announcements_;
  std::vector<DrawnIcon> drawn_;
  PixelSize client_;
  HICON big_icon_ = nullptr;
  HICON small_icon_ = nullptr;
  bool minimized_ = false;
  int erases_ = 0;
  int default_paints_ = 0;
  bool recording_ = false;
  std::vector<WindowCall> calls_;
  static constexpr size_t kNoFocus = static_cast<size_t>(-1);
  size_t focus_ = kNoFocus;
  MemoryPlatform* platform_ = nullptr;  // forgets this site as its last_site when destroyed
};

// A platform whose dialogs live in memory. DoModal builds a MemorySite, initialises the dialog,
// runs `script` on the site as the user's session, and returns the end code (IDCANCEL when the
// script ends without closing the window).
class MemoryPlatform : public Platform {
 public:
  std::unique_ptr<DialogSite> CreateSite(const DialogTemplate& tmpl, CDialog& dialog) override;

  // The user's session for the next DoModal.
  std::function<void(MemorySite&)> script;
  // The site of the last dialog created while its DoModal runs; nullptr once it is destroyed.
  MemorySite* last_site = nullptr;
};

}  // namespace tk::memory
