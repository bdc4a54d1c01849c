// The parts of the page realisation that are plain rules on text and numbers, kept apart from
// the page so that they are tested natively: the panel's line break on the way to a text area
// and back, and what an edit accepts from typing or a paste. The page measures with the
// toolkit's dialog units and names its elements with the toolkit's accessible names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "toolkit/accessible_name.h"
#include "toolkit/dialog_units.h"
#include "toolkit/template.h"
#include "toolkit/types.h"

namespace tk::web {

// The panel's "\r\r\n" as a text area's "\n": "1\r\r\n2" is shown as "1\n2".
std::string PanelToShown(std::string_view panel);
// A text area's "\n" back as "\r\r\n".
CString ShownToPanel(std::string_view shown);

// The most characters a single-line edit holds.
inline constexpr size_t kEditHolds = 32767;

// True when an edit may take `text` as its whole new content, typed or pasted: no longer than
// kEditHolds and, in a number edit, digits only. A refused change leaves the edit as it was.
bool EditAccepts(std::string_view text, bool digits_only);

}  // namespace tk::web
