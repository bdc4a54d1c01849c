#include "toolkit/web/page_rows.h"

#include "toolkit/accessible_name.h"
#include "toolkit/column_names.h"

namespace tk::web {

PageRow PageRowOf(const DialogTemplate& tmpl, const std::vector<RadioGroup>& groups, size_t index,
                  BaseUnits base) {
  const ControlTemplate& row = tmpl.controls[index];
  const RadioGroup* group = GroupHolding(groups, index);
  const int group_index = group ? static_cast<int>(group - groups.data()) : -1;
  // The group's first button names the radio group after its column ("Size of Die").
  const bool first = group && group->buttons.front() == index;
  // A box that shows a column reads what it shows ("Enable Add to each roll").
  std::string name = SwitchNameOf(tmpl, index);
  if (name.empty()) name = AccessibleNameOf(tmpl, index);
  return PageRow{static_cast<int>(index),
                 static_cast<int>(row.kind),
                 row.id,
                 std::string(row.caption),
                 std::move(name),
                 ToPixels(row.rect, base),
                 static_cast<int>(row.style),
                 static_cast<int>(row.ex_style),
                 group_index,
                 first ? RadioGroupNameOf(tmpl, index) : std::string()};
}

}  // namespace tk::web
