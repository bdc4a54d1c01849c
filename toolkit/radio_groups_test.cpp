/*
 * Checks how radio groups are derived from hand-made templates and how they are looked up
 * afterwards. Rows turns short sketches of kind and flag into controls, Dialog wraps them in a
 * template, and Describe flattens the derived groups into a string to compare. The two lookup
 * tests derive their groups the same way, so they also depend on DeriveRadioGroups being right.
 */
#include "toolkit/radio_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tk::ControlKind;

// A row sketch: a control of a hand-made template, by kind and whether it starts a group.
struct RowSketch {
  ControlKind kind;
  bool group;
};

std::vector<tk::ControlTemplate> Rows(const std::vector<RowSketch>& sketches) {
  std::vector<tk::ControlTemplate> rows;
  // Ids start at 100, well away from the row positions, so a derivation that mixed up ids and
  // indices would show in the results.
  int id = 100;
  for (const RowSketch& s : sketches)
    rows.push_back(
        {id++, "", s.kind, "x", {0, 0, 10, 10}, s.group ? uint32_t{tk::kGroup} : 0u, 0, 0});
  return rows;
}

tk::DialogTemplate Dialog(const std::vector<tk::ControlTemplate>& rows) {
  // DeriveRadioGroups reads only the rows; the other values are filler.
  return {1, {0, 0, 100, 100}, 0, "Tahoma", 8, "t", rows};
}

// Groups as "start:b,b,b;" so a mismatch shows the whole derivation.
std::string Describe(const std::vector<tk::RadioGroup>& groups) {
  // Groups {0, {0, 1}} and {2, {2, 3}} give "0:0,1;2:2,3;", and no groups give "".
  std::string out;
  for (const tk::RadioGroup& g : groups) {
    out += std::to_string(g.start);
    out += ':';
    for (size_t i = 0; i < g.buttons.size(); ++i) {
      if (i) out += ',';
      out += std::to_string(g.buttons[i]);
    }
    out += ';';
  }
  return out;
}

constexpr ControlKind R = ControlKind::RadioButton;
constexpr ControlKind P = ControlKind::PushButton;
constexpr ControlKind S = ControlKind::Static;
constexpr ControlKind G = ControlKind::GroupBox;
constexpr ControlKind C = ControlKind::CheckBox;
constexpr ControlKind E = ControlKind::Edit;

// Each sketch's position is its template index. In the case without radio buttons in its first
// runs, runs start at 0, 1 and 3; the first two hold no radio button and are dropped, which leaves
// "3:3,4;".
TEST(DeriveRadioGroups, FollowsTemplateOrderAndTheGroupStartFlag) {
  struct Case {
    const char* what;
    std::vector<RowSketch> sketches;
    const char* want;
  } cases[] = {
      {"empty template", {}, ""},
      {"the flag splits runs", {{R, true}, {R, false}, {R, true}, {R, false}}, "0:0,1;2:2,3;"},
      {"other controls inside a run are passed over, not counted",
       {{R, true}, {P, false}, {R, false}, {S, false}, {C, false}, {E, false}, {R, false}},
       "0:0,2,6;"},
      {"a run without radio buttons makes no group",
       {{G, true}, {S, true}, {P, false}, {R, true}, {R, false}},
       "3:3,4;"},
      {"a group box starts the run its radio buttons belong to",
       {{G, true}, {R, false}, {R, false}, {G, true}, {R, false}},
       "0:1,2;3:4;"},
      {"the first control starts a run without the flag",
       {{R, false}, {R, false}, {S, true}, {R, false}},
       "0:0,1;2:3;"},
      {"a lone radio button is a group of one", {{S, true}, {R, true}, {P, true}}, "1:1;"},
      {"a flagged radio button ends the run before it",
       {{R, true}, {R, false}, {P, false}, {R, true}},
       "0:0,1;3:3;"},
  };
  for (const Case& c : cases) {
    const auto rows = Rows(c.sketches);
    EXPECT_EQ(Describe(tk::DeriveRadioGroups(Dialog(rows))), c.want) << c.what;
  }
}

TEST(GroupStartingAt, FindsOnlyTheControlThatStartsAGroup) {
  // Group 0 is started by a group box that is not among its buttons, group 3 by a radio button
  // that is also its first.
  const auto rows = Rows({{G, true}, {R, false}, {R, false}, {R, true}, {R, false}});
  const auto groups = tk::DeriveRadioGroups(Dialog(rows));
  // The assertion ends the test on nullptr, before the next line dereferences the result.
  ASSERT_NE(tk::GroupStartingAt(groups, 0), nullptr);
  EXPECT_EQ(tk::GroupStartingAt(groups, 0)->buttons, (std::vector<size_t>{1, 2}));
  ASSERT_NE(tk::GroupStartingAt(groups, 3), nullptr);
  EXPECT_EQ(tk::GroupStartingAt(groups, 3)->buttons, (std::vector<size_t>{3, 4}));
  // A button inside a group, and an index past the end, start nothing.
  EXPECT_EQ(tk::GroupStartingAt(groups, 1), nullptr);
  EXPECT_EQ(tk::GroupStartingAt(groups, 4), nullptr);
  EXPECT_EQ(tk::GroupStartingAt(groups, 99), nullptr);
}

TEST(GroupHolding, FindsTheGroupOfEachButtonAndNoneForOtherControls) {
  const auto rows = Rows({{G, true}, {R, false}, {R, false}, {R, true}, {S, false}});
  const auto groups = tk::DeriveRadioGroups(Dialog(rows));
  // Control 0 starts a group but is no radio button, so no group holds it; control 3 both starts
  // the second group and belongs to it.
  const struct {
    size_t index;
    int group;  // index into groups, -1 for none
  } cases[] = {{0, -1}, {1, 0}, {2, 0}, {3, 1}, {4, -1}, {99, -1}};
  for (const auto& c : cases) {
    // The expected value is an address inside groups, so the lookup must return the very element
    // of the vector, not an equal copy.
    const tk::RadioGroup* want = c.group < 0 ? nullptr : &groups[static_cast<size_t>(c.group)];
    EXPECT_EQ(tk::GroupHolding(groups, c.index), want) << "control " << c.index;
  }
}

}  // namespace
