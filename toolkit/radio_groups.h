// Radio groups as the template order and the group-start flag make them: a group runs from a
// control with kGroup up to, not including, the next control with kGroup; only the radio
// buttons inside count, and a button's index is its position among them.
#pragma once

#include <cstddef>
#include <vector>

#include "toolkit/template.h"

namespace tk {

// One derived group: the template index of the control that starts it and the template
// indices of its radio buttons, in order.
struct RadioGroup {
  size_t start;
  std::vector<size_t> buttons;
};

// Every run that holds at least one radio button, in template order.
std::vector<RadioGroup> DeriveRadioGroups(const DialogTemplate& dlg);

// The group that the control at template index `start` begins, or nullptr.
const RadioGroup* GroupStartingAt(const std::vector<RadioGroup>& groups, size_t start);

// The group that holds the radio button at template index `button`, or nullptr: checking it
// from code clears the other buttons of this group.
const RadioGroup* GroupHolding(const std::vector<RadioGroup>& groups, size_t button);

}  // namespace tk
