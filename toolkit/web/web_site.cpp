#include "toolkit/web/web_site.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "toolkit/accessible_name.h"
#include "toolkit/column_names.h"
#include "toolkit/icon.h"
#include "toolkit/paste_rule.h"
#include "toolkit/radio_groups.h"

// The page side (web_page.js). Texts cross as UTF-8; indices are template indices.
extern "C" {
void pip_page_measure(const char* face, int points, double* advance_and_height);
void pip_page_open(const char* caption, int width, int height, const char* face, int points);
void pip_page_add(int index, int kind, int id, const char* caption, const char* name, int x, int y,
                  int width, int height, int style, int ex_style, int group,
                  const char* group_name);
void pip_page_show();
void pip_page_close();
void pip_page_set_text(int index, const char* text);
char* pip_page_text(int index);
int pip_page_checked(int index);
void pip_page_set_checked(int index, int checked);
void pip_page_set_visible(int index, int visible);
void pip_page_set_enabled(int index, int enabled);
void pip_page_set_icon(int which, const uint32_t* argb, int size);
int pip_page_take_event();  // the next queued event, or -1 when none is
int pip_page_next_event();  // waits (Asyncify)
void pip_page_message(const char* text, const char* caption);  // waits (Asyncify)
int pip_page_show_guide();
void pip_page_announce(const char* text);
void pip_page_ended(int code);
}

// The edit rules, asked by the page while a person types or pastes (web_page.js).
extern "C" {
// 1 when an edit may hold `text` (web_text.h's EditAccepts); `digits_only` for a number edit.
EMSCRIPTEN_KEEPALIVE int pip_edit_accepts(const char* text, int digits_only) {
  return tk::web::EditAccepts(text, digits_only != 0) ? 1 : 0;
}
// 1 when `paste` goes whole into a number edit that keeps `kept` characters besides it.
EMSCRIPTEN_KEEPALIVE int pip_number_paste_fits(int kept, const char* paste) {
  return tk::NumberPasteFits(kept < 0 ? 0 : static_cast<size_t>(kept),
                             std::string_view(paste, std::strlen(paste)), tk::web::kEditHolds)
             ? 1
             : 0;
}
}

namespace tk::web {
namespace {

// How pip_page_next_event packs an event: kind * kEventKindStep + control id.
constexpr int kEventKindStep = 1 << 20;

BaseUnits MeasureFont(const DialogTemplate& tmpl) {
  const std::string face(tmpl.font_face);
  double measured[2] = {0, 0};
  pip_page_measure(face.c_str(), tmpl.font_points, measured);
  BaseUnits base = BaseUnitsFrom(measured[0], measured[1]);
  // A page that cannot measure (no fonts yet) still gets the common 8-point units.
  if (base.x <= 0 || base.y <= 0) base = BaseUnits{6, 13};
  return base;
}

}  // namespace

WebControl::WebControl(WebSite& site, const ControlTemplate& row, size_t index)
    : site_(&site), row_(&row), index_(index) {
  // As the template creates them: edits start empty, every other control shows its caption.
  if (row.kind != ControlKind::Edit) text_ = CString(row.caption);
}

bool WebControl::UserEditable() const {
  return row_->kind == ControlKind::Edit && !(row_->style & kReadOnly);
}

CString WebControl::Text() const {
  if (!UserEditable()) return text_;
  char* shown = pip_page_text(static_cast<int>(index_));
  CString text = ShownToPanel(shown ? shown : "");
  std::free(shown);
  return text;
}

void WebControl::SetText(const CString& text) {
  text_ = text;
  const bool edit = row_->kind == ControlKind::Edit;
  pip_page_set_text(static_cast<int>(index_), edit ? PanelToShown(text).c_str() : text.c_str());
  if (edit) site_->Report(Event::Changed, row_->id);
}

bool WebControl::Checked() const {
  const bool has_state =
      row_->kind == ControlKind::RadioButton || row_->kind == ControlKind::CheckBox;
  return has_state && pip_page_checked(static_cast<int>(index_)) != 0;
}

void WebControl::SetChecked(bool checked) {
  if (row_->kind == ControlKind::CheckBox) pip_page_set_checked(static_cast<int>(index_), checked);
  if (row_->kind != ControlKind::RadioButton) return;
  const RadioGroup* group = checked ? GroupHolding(site_->groups_, index_) : nullptr;
  if (group)
    for (size_t b : group->buttons)
      if (b != index_) pip_page_set_checked(static_cast<int>(b), 0);
  pip_page_set_checked(static_cast<int>(index_), checked ? 1 : 0);
}

void WebControl::SetVisible(bool visible) {
  visible_ = visible;
  pip_page_set_visible(static_cast<int>(index_), visible ? 1 : 0);
}

void WebControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  pip_page_set_enabled(static_cast<int>(index_), enabled ? 1 : 0);
}

WebSite::WebSite(const DialogTemplate& tmpl, CDialog& dialog)
    : template_(&tmpl), groups_(DeriveRadioGroups(tmpl)), end_(dialog), base_(MeasureFont(tmpl)) {
  const PixelRect client = ToPixels(tmpl.rect, base_);
  client_ = PixelSize{client.width, client.height};
  const std::string caption(tmpl.caption), face(tmpl.font_face);
  pip_page_open(caption.c_str(), client.width, client.height, face.c_str(), tmpl.font_points);
  open_ = true;
  controls_.reserve(tmpl.controls.size());
  for (size_t i = 0; i < tmpl.controls.size(); ++i) AddControl(i);
}

void WebSite::AddControl(size_t index) {
  const ControlTemplate& row = template_->controls[index];
  controls_.push_back(std::make_unique<WebControl>(*this, row, index));
  const PixelRect r = ToPixels(row.rect, base_);
  const RadioGroup* group = GroupHolding(groups_, index);
  const int group_index = group ? static_cast<int>(group - groups_.data()) : -1;
  // The group's first button names the radio group after its column ("Size of Die").
  const bool first = group && group->buttons.front() == index;
  const std::string group_name = first ? RadioGroupNameOf(*template_, index) : std::string();
  // A box that shows a column reads what it shows ("Enable Add to each roll").
  std::string name = SwitchNameOf(*template_, index);
  if (name.empty()) name = AccessibleNameOf(*template_, index);
  const std::string caption(row.caption);
  pip_page_add(static_cast<int>(index), static_cast<int>(row.kind), row.id, caption.c_str(),
               name.c_str(), r.x, r.y, r.width, r.height, static_cast<int>(row.style),
               static_cast<int>(row.ex_style), group_index, group_name.c_str());
}

WebSite::~WebSite() {
  Close();
}

void WebSite::Close() {
  if (!open_) return;
  open_ = false;
  pip_page_close();
}

void WebSite::Report(Event event, int id) {
  end_.Deliver(event, id);  // once ended, nothing reaches the dialog any more
}

void WebSite::Deliver(int packed) {
  Report(static_cast<Event>(packed / kEventKindStep), packed % kEventKindStep);
}

void WebSite::TakeEvents() {
  for (int packed = pip_page_take_event(); packed >= 0 && !end_.ended();
       packed = pip_page_take_event())
    Deliver(packed);
}

int WebSite::ShowMessage(const CString& text, const CString& caption, unsigned /*type*/) {
  if (!open_) return IDOK;
  pip_page_message(PanelToShown(text).c_str(), caption.c_str());
  return IDOK;
}

int WebSite::RunModal() {
  // A dialog ended during its initialisation is never shown and takes no input.
  if (end_.ended()) return end_.code();
  pip_page_show();
  Report(Event::Paint, 0);
  std::vector<std::function<void()>> tasks;
  tasks.swap(tasks_);
  for (std::function<void()>& task : tasks) task();
  while (!end_.ended()) {
    TakeEvents();
    if (!end_.ended()) Deliver(pip_page_next_event());
  }
  return end_.code();
}

void WebSite::EndModal(int code) {
  end_.End(code);
  Close();
}

void WebSite::Announce(const CString& text) {
  if (open_) pip_page_announce(text.c_str());
}

void WebSite::SetIcon(HICON icon, int which) {
  if (!icon || icon->images.empty()) return;
  // The small slot takes the smallest image, the large one the largest (images are largest first).
  const IconImage& image = which == ICON_SMALL ? icon->images.back() : icon->images.front();
  if (image.argb.size() < static_cast<size_t>(image.size) * static_cast<size_t>(image.size)) return;
  pip_page_set_icon(which, image.argb.data(), image.size);
}

std::unique_ptr<DialogSite> WebPlatform::CreateSite(const DialogTemplate& tmpl, CDialog& dialog) {
  return std::make_unique<WebSite>(tmpl, dialog);
}

bool WebPlatform::ShowTextFile(const std::string& /*path*/) {
  return pip_page_show_guide() != 0;
}

void ShowProgramEnded(int code) {
  pip_page_ended(code);
}

}  // namespace tk::web
