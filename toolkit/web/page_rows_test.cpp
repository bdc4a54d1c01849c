#include "toolkit/web/page_rows.h"

#include <gtest/gtest.h>

#include <array>

namespace tk::web {
namespace {

// A column of two value buttons under its frame, a box that shows the column, and a button.
// clang-format off
const std::array<ControlTemplate, 5> kControls = {{
    {100, "IDC_FRAME", ControlKind::GroupBox, "Size:", {0, 1, 38, 60}, kGroup | kTabStop, 0, 0},
    {101, "IDC_FIRST", ControlKind::RadioButton, "2", {3, 18, 31, 15},
     kGroup | kTabStop | kPushLike, kExClientEdge, 0},
    {102, "IDC_NEXT", ControlKind::RadioButton, "3", {3, 33, 31, 15}, kTabStop | kPushLike,
     kExClientEdge, 0},
    {103, "IDC_ON", ControlKind::CheckBox, "Enable", {2, 50, 33, 10}, kGroup | kTabStop, 0, 0},
    {2, "IDCANCEL", ControlKind::PushButton, "E&xit", {40, 50, 29, 15}, kGroup | kTabStop, 0, 0},
}};
// clang-format on
const DialogTemplate kDialog = {1, {0, 0, 80, 70}, 0, "Tahoma", 8, "Rows", kControls};

TEST(PageRows, EachRowAsThePageBuildsIt) {
  const std::vector<RadioGroup> groups = DeriveRadioGroups(kDialog);
  const BaseUnits base{7, 13};
  const uint32_t value = kGroup | kTabStop | kPushLike;
  struct Case {
    size_t index;
    PageRow row;
  };
  // clang-format off
  const Case cases[] = {
      {0, {0, 0, 100, "Size:", "Size:", {0, 1, 66, 97}, kGroup | kTabStop, 0, -1, ""}},
      // The first button of a column names its radio group; the next one does not.
      {1, {1, 1, 101, "2", "2", {5, 29, 54, 24}, static_cast<int>(value), kExClientEdge, 0,
           "Size"}},
      {2, {2, 1, 102, "3", "3", {5, 53, 54, 24}, kTabStop | kPushLike, kExClientEdge, 0, ""}},
      {3, {3, 2, 103, "Enable", "Enable Size", {3, 81, 57, 16}, kGroup | kTabStop, 0, -1, ""}},
      {4, {4, 3, 2, "E&xit", "Exit", {70, 81, 50, 24}, kGroup | kTabStop, 0, -1, ""}},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(PageRowOf(kDialog, groups, c.index, base), c.row) << "row " << c.index;
  }
}

}  // namespace
}  // namespace tk::web
