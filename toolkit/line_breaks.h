// The panel's line break on the way to a multi-line control and back: the panel writes
// "\r\r\n" (kPanelBreak), a text area or text widget shows "\n".
#pragma once

#include <string>
#include <string_view>

#include "toolkit/types.h"

namespace tk {

// The panel's "\r\r\n" as a text area's "\n": "1\r\r\n2" is shown as "1\n2"; a lone "\r\n" or
// "\r" stays as it is.
std::string PanelToShown(std::string_view panel);
// A text area's "\n" back as "\r\r\n", so that a text shown with PanelToShown reads back
// unchanged.
CString ShownToPanel(std::string_view shown);

}  // namespace tk
