#include "toolkit/web/web_site.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "toolkit/edit_rules.h"
#include "toolkit/icon.h"
#include "toolkit/line_breaks.h"
#include "toolkit/web/page_numbers.h"
#include "toolkit/web/page_rows.h"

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

// The core's rules, asked by the page while a person clicks, types or pastes (web_page.js).
extern "C" {
// 1 when the edit at template index `index` of the open window may hold `text` (EditMayHold).
EMSCRIPTEN_KEEPALIVE int pip_edit_accepts(int index, const char* text) {
  tk::web::WebSite* site = tk::web::WebSite::Open();
  if (!site || index < 0 || static_cast<size_t>(index) >= site->Template().controls.size())
    return 0;
  const tk::ControlTemplate& row = site->Template().controls[static_cast<size_t>(index)];
  return tk::EditMayHold(row, std::string_view(text, std::strlen(text))) ? 1 : 0;
}
// 1 when `paste` goes whole into a number edit that keeps `kept` characters besides it.
EMSCRIPTEN_KEEPALIVE int pip_number_paste_fits(int kept, const char* paste) {
  return tk::NumberPasteFits(kept < 0 ? 0 : static_cast<size_t>(kept),
                             std::string_view(paste, std::strlen(paste)), tk::kEditHolds)
             ? 1
             : 0;
}
// A person's click on the control at template index `index` of the open window: the core
// moves or toggles its check; the page then reports the click.
EMSCRIPTEN_KEEPALIVE void pip_page_clicked(int index) {
  tk::web::WebSite* site = tk::web::WebSite::Open();
  if (site && index >= 0 && static_cast<size_t>(index) < site->Template().controls.size())
    site->Click(static_cast<size_t>(index));
}
}

namespace tk::web {
namespace {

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

WebControl::WebControl(WebSite& site, size_t index) : ControlBase(site, index) {
  // As the template creates them: edits start empty, every other control shows its caption.
  if (Row().kind != ControlKind::Edit) text_ = CString(Row().caption);
}

bool WebControl::UserEditable() const {
  return Row().kind == ControlKind::Edit && !(Row().style & kReadOnly);
}

CString WebControl::Text() const {
  if (!UserEditable()) return text_;
  char* shown = pip_page_text(static_cast<int>(index()));
  CString text = ShownToPanel(shown ? shown : "");
  std::free(shown);
  return text;
}

void WebControl::PutText(const CString& text) {
  text_ = text;
  const bool edit = Row().kind == ControlKind::Edit;
  pip_page_set_text(static_cast<int>(index()), edit ? PanelToShown(text).c_str() : text.c_str());
}

bool WebControl::Checked() const {
  return HasCheckState(Row().kind) && pip_page_checked(static_cast<int>(index())) != 0;
}

void WebControl::PutChecked(bool checked) {
  pip_page_set_checked(static_cast<int>(index()), checked ? 1 : 0);
}

void WebControl::SetVisible(bool visible) {
  visible_ = visible;
  pip_page_set_visible(static_cast<int>(index()), visible ? 1 : 0);
}

void WebControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  pip_page_set_enabled(static_cast<int>(index()), enabled ? 1 : 0);
}

WebSite::WebSite(const DialogTemplate& tmpl, CDialog& dialog)
    : SiteBase(tmpl, dialog), base_(MeasureFont(tmpl)) {
  const PixelRect client = ToPixels(tmpl.rect, base_);
  client_ = PixelSize{client.width, client.height};
  const std::string caption(tmpl.caption), face(tmpl.font_face);
  pip_page_open(caption.c_str(), client.width, client.height, face.c_str(), tmpl.font_points);
  open_ = true;
  open_site_ = this;
  for (size_t i = 0; i < tmpl.controls.size(); ++i) AddControl(i);
}

void WebSite::AddControl(size_t index) {
  Add(std::make_unique<WebControl>(*this, index));
  const PageRow row = PageRowOf(Template(), radio_groups(), index, base_);
  pip_page_add(row.index, row.kind, row.id, row.caption.c_str(), row.name.c_str(), row.rect.x,
               row.rect.y, row.rect.width, row.rect.height, row.style, row.ex_style, row.group,
               row.group_name.c_str());
}

WebSite::~WebSite() {
  Close();
}

void WebSite::Close() {
  if (!open_) return;
  open_ = false;
  if (open_site_ == this) open_site_ = nullptr;
  pip_page_close();
}

void WebSite::Deliver(int packed) {
  Report(static_cast<Event>(packed / kEventKindStep), packed % kEventKindStep);
}

void WebSite::TakeEvents() {
  for (int packed = pip_page_take_event(); packed >= 0 && !ended(); packed = pip_page_take_event())
    Deliver(packed);
}

int WebSite::ShowMessage(const CString& text, const CString& caption, unsigned /*type*/) {
  if (!open_) return IDOK;
  pip_page_message(PanelToShown(text).c_str(), caption.c_str());
  return IDOK;
}

int WebSite::RunLoop() {
  pip_page_show();
  Report(Event::Paint, 0);
  std::vector<std::function<void()>> tasks;
  tasks.swap(tasks_);
  for (std::function<void()>& task : tasks) task();
  while (!ended()) {
    TakeEvents();
    if (!ended()) Deliver(pip_page_next_event());
  }
  return end_code();
}

void WebSite::Ended(int) {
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
