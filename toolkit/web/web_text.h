// The parts of the page realisation that are plain rules on text and numbers, kept apart from
// the page so that they are tested natively: what an edit accepts from typing or a paste. The
// page measures with the toolkit's dialog units, names its elements with the toolkit's
// accessible names and turns the panel's line breaks with the toolkit's line_breaks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "toolkit/accessible_name.h"
#include "toolkit/dialog_units.h"
#include "toolkit/line_breaks.h"
#include "toolkit/template.h"
#include "toolkit/types.h"

namespace tk::web {

// The most characters a single-line edit holds.
inline constexpr size_t kEditHolds = 32767;

// True when an edit may take `text` as its whole new content, typed or pasted: no longer than
// kEditHolds and, in a number edit, digits only. A refused change leaves the edit as it was.
bool EditAccepts(std::string_view text, bool digits_only);

}  // namespace tk::web
