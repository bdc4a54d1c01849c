/*
 * Each conversion builds a new string in one pass from left to right.
 */
#include "toolkit/line_breaks.h"

namespace tk {

std::string PanelToShown(std::string_view panel) {
  std::string shown;
  shown.reserve(panel.size());
  for (size_t i = 0; i < panel.size(); ++i) {
    if (panel.substr(i, kPanelBreak.size()) == kPanelBreak) {
      shown += '\n';
      // The loop's own ++i takes the third character: in "1\r\r\n2" the match at 1 moves i to 3,
      // and scanning resumes at 4.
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

}  // namespace tk
