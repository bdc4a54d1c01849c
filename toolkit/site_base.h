// What every realisation of a dialog window shares, kept once: the end rules (ModalEnd), the
// radio groups of the template, the radio siblings, the report after SetText and what a
// person's click does to a check. A realisation derives its window from SiteBase and its
// controls from ControlBase and adds only storage, drawing and its platform's input hooks.
//
// What a realisation provides:
// - per control (ControlBase): PutText and PutChecked, which store and show a text or a check
//   and report nothing; Text, Checked, Visible, SetVisible, Enabled and SetEnabled.
// - per window (SiteBase): the controls in template order (Add), RunLoop (show the window and
//   take events until the end), Ended (wake or close the window once ended), and the rest of
//   DialogSite (message boxes, icons, painting).
// - its input hooks: every user event goes through Report, which drops it once the window has
//   ended; a realisation whose controls keep no check state of their own hands a person's
//   click to Click; the edits' rules are edit_rules.h's.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/modal_end.h"
#include "toolkit/radio_groups.h"
#include "toolkit/site.h"

namespace tk {

class SiteBase;

// True for the kinds that keep a check: radio buttons and check boxes.
constexpr bool HasCheckState(ControlKind kind) {
  return kind == ControlKind::RadioButton || kind == ControlKind::CheckBox;
}

// One control of a SiteBase, the rules of Control::SetText and Control::SetChecked kept here.
class ControlBase : public Control {
 public:
  // The control of template row `index` of `site`.
  ControlBase(SiteBase& site, size_t index);

  const ControlTemplate& Row() const override;
  // Puts the text and then, for an edit, reports one Changed event: "7" set into an edit is
  // heard as {Changed, id}; a caption set into a button reports nothing.
  void SetText(const CString& text) override;
  // Keeps a check only on a radio button or check box; checking a radio button first clears
  // the other buttons of its group, so b checked clears a. Reports nothing.
  void SetChecked(bool checked) override;

  // The control's template index.
  size_t index() const { return index_; }

 protected:
  // Stores and shows `text` as the control's text, reporting nothing.
  virtual void PutText(const CString& text) = 0;
  // Stores and shows the check of a radio button or check box (only these are asked), leaving
  // its siblings alone and reporting nothing.
  virtual void PutChecked(bool checked) = 0;

  SiteBase& site() const { return *site_; }

 private:
  friend class SiteBase;
  SiteBase* site_;
  size_t index_;
};

// One dialog window with the rules every realisation keeps.
class SiteBase : public DialogSite {
 public:
  SiteBase(const DialogTemplate& tmpl, CDialog& dialog);
  ~SiteBase() override;
  SiteBase(const SiteBase&) = delete;
  SiteBase& operator=(const SiteBase&) = delete;

  const DialogTemplate& Template() const override { return *template_; }
  // The control at template index `index`; throws std::out_of_range past the last.
  Control& At(size_t index) override { return *controls_.at(index); }
  // Ended before (as during OnInitDialog), gives the end code at once and shows nothing; else
  // RunLoop, then the code of the last EndModal (or RunLoop's own, when it stopped otherwise).
  int RunModal() override;
  // Ends the window with `code` (the last call's counts), then lets the realisation wake.
  void EndModal(int code) override;

  // Hands a user event to the dialog's dispatcher, unless the window has ended.
  void Report(Event event, int id, HICON* icon = nullptr);
  // A person's click on the control at `index` where the platform keeps no check itself: a
  // radio button becomes the checked one of its group, a check box toggles. Reports nothing;
  // the caller reports the click.
  void Click(size_t index);
  // True once EndModal was called (or reports were stopped).
  bool ended() const { return end_.ended(); }
  // The code of the last EndModal, 0 before any.
  int end_code() const { return end_.code(); }
  // The radio groups of the template (radio_groups.h).
  const std::vector<RadioGroup>& radio_groups() const { return groups_; }
  // The radio group that holds the control at `index`, or nullptr.
  const RadioGroup* GroupOf(size_t index) const { return GroupHolding(groups_, index); }

 protected:
  // Adds the control of the next template row; a realisation adds one per row, in order.
  void Add(std::unique_ptr<ControlBase> control);
  // The control at `index` as the realisation made it.
  ControlBase& ControlAt(size_t index) { return *controls_.at(index); }
  // The controls made so far.
  size_t control_count() const { return controls_.size(); }
  // From now on no event reaches the dialog (a window being torn down).
  void StopReports() { end_.End(end_.code()); }

  // Shows the window and takes its events until EndModal; what it returns counts only when
  // the loop stopped for another reason (a window destroyed from outside).
  virtual int RunLoop() = 0;
  // Called by EndModal once ended, to wake the loop or take the window down.
  virtual void Ended(int code) { (void)code; }

 private:
  friend class ControlBase;
  // Checks the radio button at `index` and clears the rest of its group.
  void CheckInGroup(size_t index);

  const DialogTemplate* template_;
  std::vector<RadioGroup> groups_;
  std::vector<std::unique_ptr<ControlBase>> controls_;
  ModalEnd end_;
};

}  // namespace tk
