#include "toolkit/web/web_text.h"

#include "toolkit/paste_rule.h"

namespace tk::web {

std::string PanelToShown(std::string_view panel) {
  std::string shown;
  shown.reserve(panel.size());
  for (size_t i = 0; i < panel.size(); ++i) {
    if (panel.substr(i, kPanelBreak.size()) == kPanelBreak) {
      shown += '\n';
      i += kPanelBreak.size() - 1;
    } else {
      shown += panel[i];
    }
  }
  return shown;
}

CString ShownToPanel(std::string_view shown) {
  CString panel;
  panel.reserve(shown.size() + shown.size() / 8);
  for (char c : shown) {
    if (c == '\n')
      panel += kPanelBreak;
    else
      panel += c;
  }
  return panel;
}

bool EditAccepts(std::string_view text, bool digits_only) {
  return text.size() <= kEditHolds && (!digits_only || AllDigits(text));
}

}  // namespace tk::web
