// The names assistive tools read for a panel's columns and for what switches them, where the
// captions on screen are shorter: a frame " Size: " with the caption "of Die" under its top edge
// reads "Size of Die", its radio group the same, and the "Enable" box at its foot "Enable Size
// of Die". The screen keeps its captions; these are the accessible names only.
#pragma once

#include <cstddef>
#include <string>

#include "toolkit/template.h"

namespace tk {

// The name of the frame that holds control `index` (its smallest frame, else the frame level
// with it), with the captions inside that frame above every button joined on: "Size of Die",
// "Add to each roll", "Multiply die size". "" when no frame is found.
std::string ColumnNameOf(const DialogTemplate& tmpl, size_t index);

// The name of the radio group whose first button is `first`: its column's name, and for a
// group of sign buttons only ("+" and "-") "Sign of " before it ("Sign of Add to each Die").
std::string RadioGroupNameOf(const DialogTemplate& tmpl, size_t first);

// The name of a check box that shows or hides something: its caption (or, without one, the
// caption written beside it) followed by its column's name: "Enable Add to each roll",
// "Enable Multiply die size". Other controls: "".
std::string SwitchNameOf(const DialogTemplate& tmpl, size_t index);

}  // namespace tk
