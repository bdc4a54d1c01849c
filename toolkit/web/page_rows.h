// What the page's element builder (web_page.js) is told about each control of a window: the
// program hands these to the page as it opens the window, and the site build hands the same
// rows to the same builder to draw the window into the page ahead of the program. With base
// units 7 x 13, the first size button of the dice panel ({3, 18, 31, 15} in dialog units,
// caption "2") is {index 1, a radio button, id 1000, caption "2", name "2", at (5, 29) 54 x 24,
// its style bits, group 0, the group named "Size of Die"}.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "toolkit/dialog_units.h"
#include "toolkit/radio_groups.h"
#include "toolkit/template.h"

namespace tk::web {

// One control as the page builds it.
struct PageRow {
  int index;  // template index
  int kind;   // ControlKind
  int id;     // control id, -1 for none
  std::string caption;
  std::string name;  // what assistive tools read
  PixelRect rect;    // in page pixels
  int style;
  int ex_style;
  int group;               // radio group index, -1 outside any
  std::string group_name;  // given on the group's first button only, else empty
  friend bool operator==(const PageRow&, const PageRow&) = default;
};

// The row of the control at template index `index` of `tmpl`, whose radio groups are `groups`,
// at base units `base`.
PageRow PageRowOf(const DialogTemplate& tmpl, const std::vector<RadioGroup>& groups, size_t index,
                  BaseUnits base);

}  // namespace tk::web
