#include "toolkit/memory/memory_window.h"

#include <stdexcept>
#include <string>

#include "toolkit/paste_rule.h"
#include "toolkit/tab_order.h"

namespace tk::memory {
namespace {

bool IsDigit(char key) {
  return key >= '0' && key <= '9';
}

bool HasCheckState(ControlKind kind) {
  return kind == ControlKind::RadioButton || kind == ControlKind::CheckBox;
}

}  // namespace

MemoryControl::MemoryControl(MemorySite& site, const ControlTemplate& row)
    : site_(&site), row_(&row) {
  // As the template creates them: edits start empty, every other control shows its caption.
  if (row.kind != ControlKind::Edit) text_ = CString(row.caption);
}

void MemoryControl::SetText(const CString& text) {
  site_->Record(WindowCall::Op::Text, row_->id, 0);
  text_ = text;
  caret_ = text_.size();
  ++text_writes_;
  if (row_->kind == ControlKind::Edit) site_->Report(Event::Changed, row_->id);
}

void MemoryControl::SetChecked(bool checked) {
  site_->Record(WindowCall::Op::Check, row_->id, checked ? 1 : 0);
  if (!HasCheckState(row_->kind)) return;
  if (checked && row_->kind == ControlKind::RadioButton) {
    site_->CheckInGroup(static_cast<size_t>(IndexOfId(*site_->template_, row_->id)));
  } else {
    checked_ = checked;
  }
}

void MemoryControl::SetVisible(bool visible) {
  site_->Record(WindowCall::Op::Show, row_->id, visible ? 1 : 0);
  visible_ = visible;
}

void MemoryControl::SetEnabled(bool enabled) {
  site_->Record(WindowCall::Op::Enable, row_->id, enabled ? 1 : 0);
  enabled_ = enabled;
}

MemorySite::MemorySite(const DialogTemplate& tmpl, CDialog& dialog)
    : template_(&tmpl),
      dialog_(&dialog),
      groups_(DeriveRadioGroups(tmpl)),
      client_{tmpl.rect.cx, tmpl.rect.cy},
      end_(dialog) {
  controls_.reserve(tmpl.controls.size());
  for (const ControlTemplate& row : tmpl.controls)
    controls_.push_back(std::make_unique<MemoryControl>(*this, row));
}

MemorySite::~MemorySite() {
  if (platform_ && platform_->last_site == this) platform_->last_site = nullptr;
}

MemoryControl* MemorySite::Find(int id) {
  const int index = IndexOfId(*template_, id);
  return index < 0 ? nullptr : controls_[static_cast<size_t>(index)].get();
}

MemoryControl& MemorySite::Item(int id) {
  MemoryControl* c = Find(id);
  if (!c) throw std::invalid_argument("the dialog has no control with id " + std::to_string(id));
  return *c;
}

void MemorySite::Report(Event event, int id) {
  end_.Deliver(event, id);  // once ended, nothing reaches the dialog any more
}

void MemorySite::CheckInGroup(size_t index) {
  if (const RadioGroup* group = GroupHolding(groups_, index)) {
    for (size_t b : group->buttons) controls_[b]->checked_ = b == index;
  } else {
    controls_[index]->checked_ = true;
  }
}

MemoryControl* MemorySite::Usable(int id) {
  MemoryControl* c = end_.ended() ? nullptr : Find(id);
  return c && c->visible_ && c->enabled_ ? c : nullptr;
}

MemoryControl* MemorySite::Editable(int id) {
  MemoryControl* c = Usable(id);
  if (!c || c->row_->kind != ControlKind::Edit || (c->row_->style & kReadOnly)) return nullptr;
  return c;
}

void MemorySite::Click(int id) {
  MemoryControl* c = Usable(id);
  if (!c) return;
  if (TakesFocus(*c->row_)) focus_ = static_cast<size_t>(IndexOfId(*template_, id));
  switch (c->row_->kind) {
    case ControlKind::RadioButton:
      CheckInGroup(static_cast<size_t>(IndexOfId(*template_, id)));
      Report(Event::Clicked, id);
      break;
    case ControlKind::CheckBox:
      c->checked_ = !c->checked_;
      Report(Event::Clicked, id);
      break;
    case ControlKind::PushButton:
      Report(Event::Clicked, id);
      break;
    case ControlKind::GroupBox:
    case ControlKind::Static:
    case ControlKind::Edit:
      break;
  }
}

void MemorySite::TypeKey(int id, char key) {
  MemoryControl* c = Editable(id);
  if (!c) return;
  if ((c->row_->style & kNumber) && !IsDigit(key)) return;
  c->text_.insert(c->caret_, 1, key);
  ++c->caret_;
  Report(Event::Changed, id);
}

void MemorySite::Type(int id, std::string_view keys) {
  for (char key : keys) TypeKey(id, key);
}

void MemorySite::Backspace(int id) {
  MemoryControl* c = Editable(id);
  if (!c || c->caret_ == 0) return;
  --c->caret_;
  c->text_.erase(c->caret_, 1);
  Report(Event::Changed, id);
}

void MemorySite::ClearEdit(int id) {
  MemoryControl* c = Editable(id);
  if (!c || c->text_.empty()) return;
  c->text_.clear();
  c->caret_ = 0;
  Report(Event::Changed, id);
}

void MemorySite::Paste(int id, std::string_view text) {
  MemoryControl* c = Editable(id);
  if (!c || text.empty()) return;
  if ((c->row_->style & kNumber) && !NumberPasteFits(c->text_.size(), text, kEditHolds)) return;
  c->text_.insert(c->caret_, text);
  c->caret_ += text.size();
  Report(Event::Changed, id);
}

void MemorySite::PlaceCaret(int id, size_t pos) {
  MemoryControl* c = Usable(id);
  if (!c || c->row_->kind != ControlKind::Edit) return;
  c->caret_ = pos < c->text_.size() ? pos : c->text_.size();
}

void MemorySite::PressEscape() {
  Report(Event::Command, IDCANCEL);
}

void MemorySite::CloseWindow() {
  Report(Event::Command, IDCANCEL);
}

void MemorySite::PressF1() {
  Report(Event::Command, ID_HELP);
}

void MemorySite::SendText(int id, std::string_view text) {
  MemoryControl* c = end_.ended() ? nullptr : Find(id);
  if (!c || c->row_->kind != ControlKind::Edit || (c->row_->style & kReadOnly)) return;
  c->text_ = text;
  c->caret_ = c->text_.size();
  Report(Event::Changed, id);
}

void MemorySite::SetMinimized(bool minimized) {
  if (end_.ended() || minimized_ == minimized) return;
  minimized_ = minimized;
  Paint();
}

void MemorySite::Paint() {
  Report(Event::Paint, 0);
}

HICON MemorySite::QueryDragIcon() {
  HICON icon = nullptr;
  end_.Deliver(Event::QueryDragIcon, 0, &icon);
  return icon;
}

int MemorySite::ShowMessage(const CString& text, const CString& caption, unsigned type) {
  messages_.push_back(ShownMessage{dialog_, text, caption, type});
  return IDOK;
}

int MemorySite::RunModal() {
  // A dialog ended during its initialisation never takes input.
  if (end_.ended()) return end_.Result(IDCANCEL);
  focus_ = FirstFocus(*template_, FocusStatesOf(*this));
  if (script) script(*this);
  return end_.Result(IDCANCEL);
}

void MemorySite::PressTab(bool forward) {
  if (end_.ended()) return;
  focus_ = NextTabStop(*template_, FocusStatesOf(*this), focus_, forward);
}

void MemorySite::PressArrow(bool forward) {
  if (end_.ended() || focus_ == kNoFocus) return;
  const size_t next = ArrowTarget(*template_, FocusStatesOf(*this), focus_, forward);
  if (next != kNoControl) Click(template_->controls[next].id);
}

void MemorySite::EndModal(int code) {
  end_.End(code);
}

void MemorySite::SetIcon(HICON icon, int which) {
  Record(WindowCall::Op::Icon, 0, which);
  if (which == ICON_BIG) big_icon_ = icon;
  if (which == ICON_SMALL) small_icon_ = icon;
}

std::unique_ptr<DialogSite> MemoryPlatform::CreateSite(const DialogTemplate& tmpl,
                                                       CDialog& dialog) {
  auto site = std::make_unique<MemorySite>(tmpl, dialog);
  site->script = script;
  site->platform_ = this;
  last_site = site.get();
  return site;
}

}  // namespace tk::memory
