// page_predraw BASE_X BASE_Y OUTPUT: the dice panel's window as the page is told to build it,
// with every control as the panel has set it up by the time the window shows, as JSON: the site
// build draws the window from it into index.html (toolkit/web/page_predraw.js), so that the
// page is painted before the program has loaded. BASE_X and BASE_Y are the base units the
// page's font is expected to give (7 and 13 for DejaVu Sans at 8 points).
//   {"caption": "Pipdesk  v1.2 ...", "width": 444, "height": 341, "face": "Tahoma", "points": 8,
//    "icon": 16, "rows": [{"index": 0, "kind": 0, ..., "text": "Size:", "checked": false,
//    "visible": true, "enabled": true}, ...]}
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/icon.h"
#include "panel/roll_dlg.h"
#include "panel/roll_template.h"
#include "toolkit/icon.h"
#include "toolkit/line_breaks.h"
#include "toolkit/memory/memory_window.h"
#include "toolkit/web/page_rows.h"

namespace {

// `s` as a JSON string: "a \"b\"\n" for a "b" and a line break.
std::string Quoted(std::string_view s) {
  std::string out = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\u%04x", static_cast<unsigned>(c));
      out += esc;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

const char* Bool(bool b) {
  return b ? "true" : "false";
}

// One control: its row and the state the panel gave it.
std::string RowJson(const tk::web::PageRow& row, tk::Control& control) {
  const bool edit = row.kind == static_cast<int>(tk::ControlKind::Edit);
  const std::string text = edit ? tk::PanelToShown(control.Text()) : std::string(control.Text());
  char numbers[256];
  std::snprintf(numbers, sizeof numbers,
                "\"index\": %d, \"kind\": %d, \"id\": %d, \"x\": %d, \"y\": %d, \"w\": %d, "
                "\"h\": %d, \"style\": %d, \"ex\": %d, \"group\": %d",
                row.index, row.kind, row.id, row.rect.x, row.rect.y, row.rect.width,
                row.rect.height, row.style, row.ex_style, row.group);
  return std::string("{") + numbers + ", \"caption\": " + Quoted(row.caption) +
         ", \"name\": " + Quoted(row.name) + ", \"groupName\": " + Quoted(row.group_name) +
         ", \"text\": " + Quoted(text) + ", \"checked\": " + Bool(control.Checked()) +
         ", \"visible\": " + Bool(control.Visible()) + ", \"enabled\": " + Bool(control.Enabled()) +
         "}";
}

// The size of the caption bar's icon, the smallest image of `icon` (0 for none).
int IconSize(tk::HICON icon) {
  return icon && !icon->images.empty() ? icon->images.back().size : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || std::atoi(argv[1]) <= 0 || std::atoi(argv[2]) <= 0) {
    std::fprintf(stderr, "usage: page_predraw BASE_X BASE_Y OUTPUT (base units above 0)\n");
    return 2;
  }
  const tk::BaseUnits base{std::atoi(argv[1]), std::atoi(argv[2])};
  tk::RegisterIcon(&res::kMainframeIcon);
  CRollDlg dlg;
  tk::memory::MemorySite site(res::kRollDialog, dlg);
  dlg.Attach(site);
  const tk::DialogTemplate& tmpl = res::kRollDialog;
  const tk::PixelRect client = tk::ToPixels(tmpl.rect, base);
  std::string json =
      "{\"caption\": " + Quoted(tmpl.caption) + ", \"width\": " + std::to_string(client.width) +
      ", \"height\": " + std::to_string(client.height) + ", \"face\": " + Quoted(tmpl.font_face) +
      ", \"points\": " + std::to_string(tmpl.font_points) +
      ", \"icon\": " + std::to_string(IconSize(site.icon(tk::ICON_SMALL))) + ", \"rows\": [\n";
  for (size_t i = 0; i < tmpl.controls.size(); ++i) {
    json += (i ? ",\n  " : "  ") +
            RowJson(tk::web::PageRowOf(tmpl, dlg.radio_groups(), i, base), site.At(i));
  }
  json += "\n]}\n";
  dlg.Detach();
  FILE* out = std::fopen(argv[3], "wb");
  if (!out || std::fwrite(json.data(), 1, json.size(), out) != json.size() || std::fclose(out)) {
    std::fprintf(stderr, "page_predraw: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
