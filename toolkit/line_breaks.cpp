#include "toolkit/line_breaks.h"

namespace tk {

std::string PanelToShown(std::string_view panel) {
  // Copied a line at a time: a roll's text is tens of thousands of characters.
  std::string shown;
  shown.reserve(panel.size());
  size_t from = 0;
  for (size_t at = panel.find(kPanelBreak); at != std::string_view::npos;
       at = panel.find(kPanelBreak, from)) {
    shown.append(panel.substr(from, at - from));
    shown += '\n';
    from = at + kPanelBreak.size();
  }
  shown.append(panel.substr(from));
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

}  // namespace tk
