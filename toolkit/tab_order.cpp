#include "toolkit/tab_order.h"

#include <utility>

#include "toolkit/radio_groups.h"

namespace tk {
namespace {

bool Usable(const std::vector<FocusState>& states, size_t index) {
  return index < states.size() && states[index].usable;
}

// The button a radio group is entered at: its checked usable button, else its first usable
// one; kNoControl when every button is hidden or greyed.
size_t EntryOf(const RadioGroup& group, const std::vector<FocusState>& states) {
  for (size_t b : group.buttons)
    if (Usable(states, b) && states[b].checked) return b;
  for (size_t b : group.buttons)
    if (Usable(states, b)) return b;
  return kNoControl;
}

bool AnyTabStop(const DialogTemplate& tmpl, const RadioGroup& group) {
  for (size_t b : group.buttons)
    if (tmpl.controls[b].style & kTabStop) return true;
  return false;
}

// The first and last template index that control `index` stands for as a place in the order:
// its radio group's first and last button, or itself.
std::pair<size_t, size_t> PlaceOf(const std::vector<RadioGroup>& groups, size_t index) {
  if (const RadioGroup* group = GroupHolding(groups, index))
    return {group->buttons.front(), group->buttons.back()};
  return {index, index};
}

}  // namespace

std::vector<FocusState> FocusStatesOf(DialogSite& site) {
  const size_t count = site.Template().controls.size();
  std::vector<FocusState> states(count);
  for (size_t i = 0; i < count; ++i) {
    Control& c = site.At(i);
    states[i] = FocusState{c.Visible() && c.Enabled(), c.Checked()};
  }
  return states;
}

bool TakesFocus(const ControlTemplate& row) {
  return row.kind != ControlKind::GroupBox && row.kind != ControlKind::Static;
}

std::vector<size_t> TabStops(const DialogTemplate& tmpl, const std::vector<FocusState>& states) {
  const std::vector<RadioGroup> groups = DeriveRadioGroups(tmpl);
  std::vector<size_t> stops;
  for (size_t i = 0; i < tmpl.controls.size(); ++i) {
    const ControlTemplate& row = tmpl.controls[i];
    if (!TakesFocus(row) || !Usable(states, i)) continue;
    if (row.kind == ControlKind::RadioButton) {
      const RadioGroup* group = GroupHolding(groups, i);
      if (group && AnyTabStop(tmpl, *group) && EntryOf(*group, states) == i) stops.push_back(i);
    } else if (row.style & kTabStop) {
      stops.push_back(i);
    }
  }
  return stops;
}

size_t NextTabStop(const DialogTemplate& tmpl, const std::vector<FocusState>& states, size_t from,
                   bool forward) {
  const std::vector<size_t> stops = TabStops(tmpl, states);
  if (stops.empty()) return kNoControl;
  if (from >= tmpl.controls.size()) return forward ? stops.front() : stops.back();
  const auto [first, last] = PlaceOf(DeriveRadioGroups(tmpl), from);
  if (forward) {
    for (size_t stop : stops)
      if (stop > last) return stop;
    return stops.front();
  }
  for (auto it = stops.rbegin(); it != stops.rend(); ++it)
    if (*it < first) return *it;
  return stops.back();
}

size_t ArrowTarget(const DialogTemplate& tmpl, const std::vector<FocusState>& states, size_t button,
                   bool forward) {
  const std::vector<RadioGroup> groups = DeriveRadioGroups(tmpl);
  const RadioGroup* group = GroupHolding(groups, button);
  if (!group) return kNoControl;
  const std::vector<size_t>& buttons = group->buttons;
  const size_t count = buttons.size();
  size_t at = 0;
  while (buttons[at] != button) ++at;
  for (size_t step = 1; step < count; ++step) {
    const size_t next = buttons[(forward ? at + step : at + count - step) % count];
    if (Usable(states, next)) return next;
  }
  return kNoControl;
}

size_t FirstFocus(const DialogTemplate& tmpl, const std::vector<FocusState>& states) {
  const std::vector<size_t> stops = TabStops(tmpl, states);
  return stops.empty() ? kNoControl : stops.front();
}

}  // namespace tk
