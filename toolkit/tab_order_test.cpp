#include "toolkit/tab_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace tk {
namespace {

// A framed column of three values, a framed edit, a sign pair with a push button in its group
// (as Clear sits in the roll sign's group) and a caption.
constexpr ControlTemplate kRows[] = {
    {-1, "", ControlKind::GroupBox, "Size:", {0, 0, 10, 10}, kGroup | kTabStop, 0, 0},  // 0
    {1, "", ControlKind::RadioButton, "2", {0, 0, 1, 1}, kGroup | kTabStop, 0, 0},      // 1
    {2, "", ControlKind::RadioButton, "3", {0, 0, 1, 1}, kTabStop, 0, 0},               // 2
    {3, "", ControlKind::RadioButton, "4", {0, 0, 1, 1}, kTabStop, 0, 0},               // 3
    {-1, "", ControlKind::GroupBox, "Mult:", {0, 0, 10, 10}, kGroup | kTabStop, 0, 0},  // 4
    {5, "", ControlKind::Edit, "", {0, 0, 1, 1}, kTabStop, 0, 0},                       // 5
    {6, "", ControlKind::RadioButton, "+", {0, 0, 1, 1}, kGroup | kTabStop, 0, 0},      // 6
    {7, "", ControlKind::RadioButton, "-", {0, 0, 1, 1}, kTabStop, 0, 0},               // 7
    {8, "", ControlKind::PushButton, "&Clear", {0, 0, 1, 1}, kTabStop, 0, 0},           // 8
    {-1, "", ControlKind::Static, "label", {0, 0, 1, 1}, kGroup, 0, 0},                 // 9
};
constexpr DialogTemplate kDialog{1, {0, 0, 50, 50}, 0, "Tahoma", 8, "Tabs", kRows};

std::vector<FocusState> Shown(std::vector<size_t> checked, std::vector<size_t> hidden = {}) {
  std::vector<FocusState> states(std::size(kRows));
  for (size_t i : checked) states[i].checked = true;
  for (size_t i : hidden) states[i].usable = false;
  return states;
}

TEST(TabOrder, OneStopPerRadioGroupAtItsChoiceAndNoFrames) {
  EXPECT_EQ(TabStops(kDialog, Shown({2, 7})), (std::vector<size_t>{2, 5, 7, 8}));
  EXPECT_EQ(TabStops(kDialog, Shown({})), (std::vector<size_t>{1, 5, 6, 8})) << "none chosen";
  EXPECT_EQ(TabStops(kDialog, Shown({2}, {2})), (std::vector<size_t>{1, 5, 6, 8}))
      << "the chosen button hidden: the group's first usable one";
  EXPECT_EQ(TabStops(kDialog, Shown({}, {1, 2, 3, 5})), (std::vector<size_t>{6, 8}));
  EXPECT_EQ(FirstFocus(kDialog, Shown({3})), 3u);
  EXPECT_EQ(FirstFocus(kDialog, Shown({}, {1, 2, 3, 5, 6, 7, 8})), kNoControl);
}

TEST(TabOrder, TabAndShiftTabWrapAndTreatAGroupAsOnePlace) {
  const std::vector<FocusState> states = Shown({2, 7});
  struct Case {
    size_t from;
    bool forward;
    size_t to;
  } cases[] = {
      {kNoControl, true, 2}, {kNoControl, false, 8}, {2, true, 5}, {1, true, 5},
      {3, true, 5},          {5, false, 2},          {8, true, 2}, {2, false, 8},
      {6, true, 8},          {8, false, 7},          {0, true, 2}, {9, false, 8},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextTabStop(kDialog, states, c.from, c.forward), c.to)
        << "from " << c.from << (c.forward ? " Tab" : " Shift+Tab");
  EXPECT_EQ(NextTabStop(kDialog, Shown({}, {1, 2, 3, 5, 6, 7, 8}), 5, true), kNoControl);
}

TEST(TabOrder, ArrowsStayInTheRadioButtonsOfTheGroupAndWrap) {
  const std::vector<FocusState> states = Shown({2, 7}, {3});
  EXPECT_EQ(ArrowTarget(kDialog, states, 1, true), 2u);
  EXPECT_EQ(ArrowTarget(kDialog, states, 2, true), 1u) << "past the hidden 4, round to 2";
  EXPECT_EQ(ArrowTarget(kDialog, states, 1, false), 2u);
  EXPECT_EQ(ArrowTarget(kDialog, states, 7, true), 6u) << "Clear is no radio button";
  EXPECT_EQ(ArrowTarget(kDialog, states, 6, false), 7u);
  EXPECT_EQ(ArrowTarget(kDialog, states, 5, true), kNoControl) << "an edit";
  EXPECT_EQ(ArrowTarget(kDialog, Shown({}, {7}), 6, true), kNoControl) << "alone in its group";
}

}  // namespace
}  // namespace tk
