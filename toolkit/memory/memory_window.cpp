#include "toolkit/memory/memory_window.h"

#include <stdexcept>
#include <string>

#include "toolkit/tab_order.h"

namespace tk::memory {
namespace {

bool IsDigit(char key) {
  return key >= '0' && key <= '9';
}

}  // namespace

MemoryControl::MemoryControl(MemorySite& site, size_t index) : StoredControl(site, index) {}

MemorySite& MemoryControl::memory() const {
  return static_cast<MemorySite&>(site());
}

void MemoryControl::SetText(const CString& text) {
  memory().Record(WindowCall::Op::Text, Row().id, 0);
  StoredControl::SetText(text);
}

void MemoryControl::PutText(const CString& text) {
  StoredControl::PutText(text);
  caret_ = text_.size();
  ++text_writes_;
}

void MemoryControl::SetChecked(bool checked) {
  memory().Record(WindowCall::Op::Check, Row().id, checked ? 1 : 0);
  StoredControl::SetChecked(checked);
}

void MemoryControl::SetVisible(bool visible) {
  memory().Record(WindowCall::Op::Show, Row().id, visible ? 1 : 0);
  StoredControl::SetVisible(visible);
}

void MemoryControl::SetEnabled(bool enabled) {
  memory().Record(WindowCall::Op::Enable, Row().id, enabled ? 1 : 0);
  StoredControl::SetEnabled(enabled);
}

MemorySite::MemorySite(const DialogTemplate& tmpl, CDialog& dialog)
    : SiteBase(tmpl, dialog), dialog_(&dialog), client_{tmpl.rect.cx, tmpl.rect.cy} {
  for (size_t i = 0; i < tmpl.controls.size(); ++i) Add(std::make_unique<MemoryControl>(*this, i));
}

MemorySite::~MemorySite() {
  // A later site may have taken over last_site, so it is cleared only while it still names this
  // one.
  if (platform_ && platform_->last_site == this) platform_->last_site = nullptr;
}

MemoryControl* MemorySite::Find(int id) {
  const int index = IndexOfId(Template(), id);
  return index < 0 ? nullptr : &static_cast<MemoryControl&>(ControlAt(static_cast<size_t>(index)));
}

MemoryControl& MemorySite::Item(int id) {
  MemoryControl* c = Find(id);
  if (!c) throw std::invalid_argument("the dialog has no control with id " + std::to_string(id));
  return *c;
}

MemoryControl* MemorySite::Usable(int id) {
  MemoryControl* c = ended() ? nullptr : Find(id);
  return c && c->visible_ && c->enabled_ ? c : nullptr;
}

MemoryControl* MemorySite::Editable(int id) {
  MemoryControl* c = Usable(id);
  if (!c || c->Row().kind != ControlKind::Edit || (c->Row().style & kReadOnly)) return nullptr;
  return c;
}

void MemorySite::Click(int id) {
  MemoryControl* c = Usable(id);
  if (!c) return;
  const ControlKind kind = c->Row().kind;
  if (TakesFocus(c->Row())) focus_ = c->index();
  if (kind != ControlKind::PushButton && !HasCheckState(kind)) return;  // frames, labels, edits
  SiteBase::Click(c->index());
  Report(Event::Clicked, id);
}

void MemorySite::TypeKey(int id, char key) {
  MemoryControl* c = Editable(id);
  if (!c) return;
  if ((c->Row().style & kNumber) && !IsDigit(key)) return;  // a key that is no digit
  Insert(*c, std::string_view(&key, 1));
}

void MemorySite::Insert(MemoryControl& c, std::string_view text) {
  if (!EditTakesPaste(c.Row(), c.text_.size(), text)) return;
  c.text_.insert(c.caret_, text);
  c.caret_ += text.size();
  Report(Event::Changed, c.Row().id);
}

// The edit is looked up afresh for each key, because the handler of the previous one may have
// disabled it or ended the window; the remaining keys are then dropped.
void MemorySite::Type(int id, std::string_view keys) {
  for (char key : keys) TypeKey(id, key);
}

void MemorySite::Backspace(int id) {
  MemoryControl* c = Editable(id);
  if (!c || c->caret_ == 0) return;
  // The caret moves first so that erase hits the character before it: "abc" with caret 2 becomes
  // "ac" with caret 1.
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
  if (c && !text.empty()) Insert(*c, text);
}

void MemorySite::PlaceCaret(int id, size_t pos) {
  MemoryControl* c = Usable(id);
  if (!c || c->Row().kind != ControlKind::Edit) return;
  c->caret_ = pos < c->text_.size() ? pos : c->text_.size();
}

// Changes no state itself; whether the window ends is up to the dialog's handling of the command.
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
  MemoryControl* c = ended() ? nullptr : Find(id);
  if (!c || c->Row().kind != ControlKind::Edit || (c->Row().style & kReadOnly)) return;
  c->text_ = text;
  c->caret_ = c->text_.size();
  Report(Event::Changed, id);
}

void MemorySite::SetMinimized(bool minimized) {
  if (ended() || minimized_ == minimized) return;
  minimized_ = minimized;
  Paint();
}

void MemorySite::Paint() {
  Report(Event::Paint, 0);
}

HICON MemorySite::QueryDragIcon() {
  HICON icon = nullptr;
  Report(Event::QueryDragIcon, 0, &icon);
  return icon;
}

// Returns IDOK at once, whichever buttons `type` asks for.
int MemorySite::ShowMessage(const CString& text, const CString& caption, unsigned type) {
  messages_.push_back(ShownMessage{dialog_, text, caption, type});
  return IDOK;
}

int MemorySite::RunLoop() {
  focus_ = FirstFocus(Template(), FocusStatesOf(*this));
  if (script) script(*this);
  return IDCANCEL;
}

void MemorySite::PressTab(bool forward) {
  if (ended()) return;
  focus_ = NextTabStop(Template(), FocusStatesOf(*this), focus_, forward);
}

void MemorySite::PressArrow(bool forward) {
  if (ended() || focus_ == kNoFocus) return;
  const size_t next = ArrowTarget(Template(), FocusStatesOf(*this), focus_, forward);
  if (next != kNoControl) Click(Template().controls[next].id);
}

void MemorySite::SetIcon(HICON icon, int which) {
  Record(WindowCall::Op::Icon, 0, which);
  if (which == ICON_BIG) big_icon_ = icon;
  if (which == ICON_SMALL) small_icon_ = icon;
}

std::unique_ptr<DialogSite> MemoryPlatform::CreateSite(const DialogTemplate& tmpl,
                                                       CDialog& dialog) {
  auto site = std::make_unique<MemorySite>(tmpl, dialog);
  // The site gets its own copy, so replacing the platform's script later does not affect this
  // session.
  site->script = script;
  // The site's destructor follows this pointer, so the platform must outlive the sites it creates.
  site->platform_ = this;
  last_site = site.get();
  return site;
}

}  // namespace tk::memory
