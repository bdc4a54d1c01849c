// The narrow per-control interface that every realisation (memory, Qt, Win32, the page)
// provides. It only stores and shows values; the exchange rules and the event routing live
// above it, and the rules below in the core's ControlBase and SiteBase (site_base.h), once.
//
// The contract every realisation keeps (control_contract_test_util.h holds each one to it):
//
// 1. Which changes report. Every change a person, an assistive tool or another program can
//    cause, by whatever path the platform delivers it (a click, a key, an accessibility
//    action, editable text, a paste, a message), reaches CDialog::Dispatch once: a button's
//    as Event::Clicked, an edit's as Event::Changed. A realisation listens to the control's
//    change of state where the platform offers it, not to signals that only a person's
//    mouse and keys raise. What the program itself sets through this interface reports only
//    as SetText says; CDialog::Dispatch drops everything raised while an exchange runs.
// 2. Radio siblings. SetChecked(true) on a radio button clears every other button of its
//    group (GroupHolding in radio_groups.h), so a group never holds two checked buttons;
//    SetChecked(false) clears that button only. A click does the same and reports.
// 3. The number edits' paste rule (kNumber): a paste, by any path, goes in whole or is
//    refused whole, as NumberPasteFits (edit_rules.h) judges it; a refused one leaves the text
//    and reports nothing. A key that is not a digit is refused the same way.
// 4. The end rules (ModalEnd in modal_end.h): ended before the modal loop runs, the window
//    never shows and RunModal gives the end code at once; after the end no event reaches the
//    dialog; RunModal gives the code of the last EndModal.
// 5. Multi-line text. A multi-line edit takes and gives its text in panel form, "\r\r\n" for
//    each line break: "a\r\r\nb" set reads back "a\r\r\nb", whether or not the control has a
//    widget yet (a stand-in keeps the text as the widget would give it back).
// 6. Read-only edits (kReadOnly) show only what the program sets: no key, paste, assistive
//    tool's text or other program's message changes them, and none of these reports. The
//    parameters line names the next roll whatever else tries to write it.
// 7. One keyboard (tab_order.h). Tab and Shift+Tab visit the tab stops in template order as
//    the dialog manager takes them: a radio group is one stop, entered at its chosen button
//    (its first usable one when none is chosen); frames and captions take no focus whatever
//    their flags, nor do hidden or greyed controls. The arrow keys move within a radio group
//    and choose where they land (one Clicked each), wrapping at its ends ("100" Down gives
//    "2"), and never leave it; Tab chooses nothing. When the window shows, the focus is on
//    the first stop. Every control that has the focus shows a focus mark. Mnemonics, Return,
//    Esc and F1 act as each realisation's header says.
#pragma once

#include "toolkit/template.h"
#include "toolkit/types.h"

namespace tk {

class Control {
 public:
  virtual ~Control() = default;

  // The template row this control was built from.
  virtual const ControlTemplate& Row() const = 0;

  // The control's whole text in panel form ("\r\r\n" line breaks); a button's caption.
  virtual CString Text() const = 0;
  // Replaces the text. An edit (read-only and multi-line ones too) then reports one Changed
  // event, as a user edit and the native controls do; no other kind reports anything. The
  // realisations never hold a report back themselves: CDialog::Dispatch drops every report
  // raised while an exchange runs, so a push stays silent and a SetText outside one is heard.
  virtual void SetText(const CString& text) = 0;

  // Check state of a radio button or check box; false for other kinds.
  virtual bool Checked() const = 0;
  // Sets the check state; raises no notification. Checking a radio button clears the rest
  // of its group (rule 2 above); other kinds keep no check.
  virtual void SetChecked(bool checked) = 0;

  virtual bool Visible() const = 0;
  // Shows or hides the control; raises no notification. A hidden control keeps its state.
  virtual void SetVisible(bool visible) = 0;

  virtual bool Enabled() const = 0;
  // Enables or greys out the control; raises no notification.
  virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace tk
