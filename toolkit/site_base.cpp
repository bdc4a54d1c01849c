#include "toolkit/site_base.h"

#include "toolkit/cdialog.h"

namespace tk {

ControlBase::ControlBase(SiteBase& site, size_t index) : site_(&site), index_(index) {}

const ControlTemplate& ControlBase::Row() const {
  return site_->Template().controls[index_];
}

void ControlBase::SetText(const CString& text) {
  PutText(text);
  if (Row().kind == ControlKind::Edit) site_->Report(Event::Changed, Row().id);
}

void ControlBase::SetChecked(bool checked) {
  const ControlKind kind = Row().kind;
  if (!HasCheckState(kind)) return;
  if (checked && kind == ControlKind::RadioButton) {
    site_->CheckInGroup(index_);
  } else {
    PutChecked(checked);
  }
}

SiteBase::SiteBase(const DialogTemplate& tmpl, CDialog& dialog)
    // The dialog has derived the groups of its template already; a window of another
    // template (a test's) derives its own.
    : template_(&tmpl),
      groups_(&dialog.Template() == &tmpl ? dialog.radio_groups() : DeriveRadioGroups(tmpl)),
      end_(dialog) {}

SiteBase::~SiteBase() = default;

int SiteBase::RunModal() {
  if (end_.ended()) return end_.code();  // ended while it was being set up: never shown
  return end_.Result(RunLoop());
}

void SiteBase::EndModal(int code) {
  end_.End(code);
  Ended(code);
}

void SiteBase::Report(Event event, int id, HICON* icon) {
  end_.Deliver(event, id, icon);  // once ended, nothing reaches the dialog any more
}

void SiteBase::Click(size_t index) {
  ControlBase& control = ControlAt(index);
  if (control.Row().kind == ControlKind::RadioButton) CheckInGroup(index);
  if (control.Row().kind == ControlKind::CheckBox) control.PutChecked(!control.Checked());
}

void SiteBase::CheckInGroup(size_t index) {
  if (const RadioGroup* group = GroupOf(index)) {
    for (size_t b : group->buttons)
      if (b != index) controls_.at(b)->PutChecked(false);
  }
  controls_.at(index)->PutChecked(true);
}

void SiteBase::Add(std::unique_ptr<ControlBase> control) {
  controls_.push_back(std::move(control));
}

}  // namespace tk
