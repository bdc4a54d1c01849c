/*
 * Derives radio groups in one pass over a template's controls and finds them again by linear
 * search. The lookups return pointers into the caller's vector, valid only while it is neither
 * changed nor destroyed.
 */
#include "toolkit/radio_groups.h"

namespace tk {

std::vector<RadioGroup> DeriveRadioGroups(const DialogTemplate& dlg) {
  std::vector<RadioGroup> groups;
  RadioGroup run{0, {}};
  auto close_run = [&] {
    if (!run.buttons.empty()) groups.push_back(run);
  };
  for (size_t i = 0; i < dlg.controls.size(); ++i) {
    const ControlTemplate& c = dlg.controls[i];
    if (i == 0 || (c.style & kGroup)) {
      close_run();
      run = RadioGroup{i, {}};
    }
    if (c.kind == ControlKind::RadioButton) run.buttons.push_back(i);
  }
  // No flagged control follows the last run, so it is closed here.
  close_run();
  return groups;
}

const RadioGroup* GroupStartingAt(const std::vector<RadioGroup>& groups, size_t start) {
  for (const RadioGroup& g : groups)
    if (g.start == start) return &g;
  return nullptr;
}

const RadioGroup* GroupHolding(const std::vector<RadioGroup>& groups, size_t button) {
  for (const RadioGroup& g : groups)
    for (size_t b : g.buttons)
      if (b == button) return &g;
  return nullptr;
}

}  // namespace tk
