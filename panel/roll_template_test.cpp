/*
 * Checks the dice panel's template table against the layout, ids, styles and captions that the
 * panel depends on. Most tests read the constant table directly, finding a control by id through
 * Row or by its position in template order, and compare it with expected tables written out here.
 * The four value columns share one description, Columns, which the caption, containment and
 * geometry tests all walk. The last three tests build an in-memory window from the same template
 * and look at its controls, two of them after attaching a dialog and sending typed text or clicks.
 */
#include "panel/roll_template.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "panel/resource.h"
#include "text/notice.h"
#include "toolkit/cdialog.h"
#include "toolkit/memory/memory_window.h"
#include "toolkit/radio_groups.h"

namespace {

using tk::ControlKind;
using tk::ControlTemplate;

// Returns a reference into the template table itself. An unknown id throws, which fails the
// running test at once and keeps the callers free of index checks.
const ControlTemplate& Row(int id) {
  const int index = tk::IndexOfId(res::kRollDialog, id);
  // This has to come before the cast below: IndexOfId reports an absent id as -1, which as a
  // size_t would be a huge index.
  if (index < 0) throw std::invalid_argument("no control " + std::to_string(id));
  return res::kRollDialog.controls[static_cast<size_t>(index)];
}

std::string Caption(int id) {
  return std::string(Row(id).caption);
}

// The character after "&", or 0 when the caption has no mnemonic.
char Mnemonic(std::string_view caption) {
  const size_t amp = caption.find('&');
  // For "E&xit" the ampersand is at 1, so the result is 'x'. An ampersand that ends the caption
  // has nothing to mark and gives 0, which also keeps the read at amp + 1 inside the view.
  return amp == std::string_view::npos || amp + 1 >= caption.size() ? 0 : caption[amp + 1];
}

// The plus and minus buttons are radio buttons too, but have no extended style, so a non-zero
// ex_style is what tells the value buttons from them.
bool IsValueButton(const ControlTemplate& c) {
  return c.kind == ControlKind::RadioButton && c.ex_style != 0;
}

// The four value columns and where the layout puts them.
struct Column {
  const char* name;
  int first_id;
  // Position k here belongs to the control with id first_id + k, so the order of the captions
  // matters as much as their text.
  std::vector<const char*> captions;
  // first_y depends on the number of buttons, because the columns are flush at the bottom: twelve
  // buttons from 18 and eleven from 33, each 15 high, both end at 198.
  int x, first_y;
  int enable_id;
  int frame_id, frame_x;
};
const std::vector<Column>& Columns() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid in every test.
  static const std::vector<Column> columns = {
      {"size",
       res::IDC_SIZE_FIRST,
       {"2", "3", "4", "6", "8", "10", "12", "16", "20", "30", "50", "100"},
       3,
       18,
       res::IDC_SIZE_COL_ON,
       res::IDC_SIZE_FRAME,
       0},
      {"count",
       res::IDC_COUNT_FIRST,
       {"1", "2", "3", "4", "5", "6", "8", "9", "10", "11", "12", "20"},
       40,
       18,
       res::IDC_COUNT_COL_ON,
       res::IDC_COUNT_FRAME,
       37},
      {"per-die addend",
       res::IDC_DIE_ADD_FIRST,
       {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
       77,
       33,
       res::IDC_DIE_ADD_COL_ON,
       res::IDC_DIE_ADD_FRAME,
       74},
      {"per-roll addend",
       res::IDC_ROLL_ADD_FIRST,
       {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
       114,
       33,
       res::IDC_ROLL_ADD_COL_ON,
       res::IDC_ROLL_ADD_FRAME,
       111},
  };
  return columns;
}

TEST(RollTemplate, HasSeventySixControlsWithDistinctIds) {
  EXPECT_EQ(res::kRollDialog.controls.size(), 76u);
  std::set<int> ids;
  int unnamed = 0;
  for (const ControlTemplate& c : res::kRollDialog.controls) {
    // Controls with id -1 are counted apart: they share that value and would fail the uniqueness
    // check below.
    if (c.id == -1) {
      ++unnamed;
      EXPECT_TRUE(c.name.empty()) << c.caption;
    } else {
      EXPECT_TRUE(ids.insert(c.id).second) << "id " << c.id << " twice";
      EXPECT_FALSE(c.name.empty()) << c.id;
    }
    EXPECT_EQ(c.help_id, 0) << c.id;
  }
  EXPECT_EQ(unnamed, 3) << "the two text frames and the vertical caption";
  // Two numbers that must stay unused by the template; the lookup answers -1 for them.
  EXPECT_EQ(tk::IndexOfId(res::kRollDialog, 1016), -1);
  EXPECT_EQ(tk::IndexOfId(res::kRollDialog, 1058), -1);
}

TEST(RollTemplate, ValueColumnsCarryTheirCaptionsOnConsecutiveIdsInTemplateOrder) {
  for (const Column& col : Columns()) {
    // Only the first button is looked up by id. The rest are reached by stepping through the
    // table, so a button with the right id in the wrong place fails as well.
    const int first = tk::IndexOfId(res::kRollDialog, col.first_id);
    ASSERT_GE(first, 0) << col.name;
    for (size_t k = 0; k < col.captions.size(); ++k) {
      const ControlTemplate& c = res::kRollDialog.controls[static_cast<size_t>(first) + k];
      EXPECT_EQ(c.id, col.first_id + static_cast<int>(k)) << col.name << " " << k;
      EXPECT_EQ(c.caption, col.captions[k]) << col.name << " " << k;
      EXPECT_TRUE(IsValueButton(c)) << col.name << " " << k;
      // Exactly the first button of a column may carry the group bit. On a later button it would
      // start a second radio group and split the column; without it on the first, the column would
      // run on from the group before.
      EXPECT_EQ((c.style & tk::kGroup) != 0, k == 0) << col.name << " " << k;
    }
  }
}

TEST(RollTemplate, CaptionsThePanelReadsAsNumbers) {
  // Some rows use literal ids beside the named constants, so a renumbering of the constants can
  // show up here even when names and table still agree with each other.
  struct Case {
    int id;
    const char* caption;
  } cases[] = {
      // No button for 7 in the count column.
      {res::IDC_COUNT_FIRST + 5, "6"},
      {res::IDC_COUNT_FIRST + 6, "8"},
      {1040, "8"},
      {res::IDC_COUNT_FIRST + 11, "20"},
      {1045, "20"},
      {res::IDC_COUNT_LAST, "20"},
      {res::IDC_SIZE_FIRST, "2"},
      {res::IDC_SIZE_FIRST + 3, "6"},
      {1049, "6"},
      {res::IDC_SIZE_FIRST + 11, "100"},
      {res::IDC_SIZE_LAST, "100"},
      {res::IDC_DIE_PLUS, "+"},
      {res::IDC_DIE_MINUS, "-"},
      {res::IDC_ROLL_PLUS, "+"},
      {res::IDC_ROLL_MINUS, "-"},
  };
  for (const Case& c : cases) EXPECT_EQ(Caption(c.id), c.caption) << c.id;
  // In the two addend columns the offset equals the value. That does not hold for the others:
  // offset 6 is "12" in the size column and "8" in the count column.
  for (int k = 0; k < res::kAddButtons; ++k) {
    EXPECT_EQ(Caption(res::IDC_DIE_ADD_FIRST + k), std::to_string(k));
    EXPECT_EQ(Caption(res::IDC_ROLL_ADD_FIRST + k), std::to_string(k));
  }
}

TEST(RollTemplate, YieldsExactlyTheSixRadioGroups) {
  // Rows stand in the order in which the groups appear in the template, since they are compared
  // with the derived groups by position. The four empty id lists are filled in below.
  struct Want {
    const char* name;
    std::vector<int> ids;
    int ended_by;  // id of the control that starts the next group
  } want[] = {
      {"size", {}, res::IDC_DIE_ADD_FRAME},
      {"per-die addend", {}, res::IDC_COUNT_FRAME},
      {"count", {}, res::IDC_SIZE_MULT_FRAME},
      {"per-roll addend", {}, res::IDC_DIE_ADD_CAPTION},
      {"per-die sign", {res::IDC_DIE_PLUS, res::IDC_DIE_MINUS}, res::IDC_ROLL_PLUS},
      {"per-roll sign", {res::IDC_ROLL_PLUS, res::IDC_ROLL_MINUS}, -1},  // the vertical caption
  };
  // Lists n consecutive ids from first, which is enough for the value columns because their ids
  // have no gaps.
  auto run = [](int first, int n) {
    std::vector<int> ids;
    for (int k = 0; k < n; ++k) ids.push_back(first + k);
    return ids;
  };
  want[0].ids = run(res::IDC_SIZE_FIRST, 12);
  want[1].ids = run(res::IDC_DIE_ADD_FIRST, 11);
  want[2].ids = run(res::IDC_COUNT_FIRST, 12);
  want[3].ids = run(res::IDC_ROLL_ADD_FIRST, 11);

  const auto& controls = res::kRollDialog.controls;
  const std::vector<tk::RadioGroup> groups = tk::DeriveRadioGroups(res::kRollDialog);
  // Fatal on a mismatch, because the loop indexes want with the position of each derived group.
  ASSERT_EQ(groups.size(), std::size(want));
  for (size_t g = 0; g < groups.size(); ++g) {
    std::vector<int> ids;
    // A group holds positions in the template, not ids, so each is translated before the
    // comparison.
    for (size_t b : groups[g].buttons) ids.push_back(controls[b].id);
    EXPECT_EQ(ids, want[g].ids) << want[g].name;
    EXPECT_EQ(controls[groups[g].start].id, want[g].ids.front()) << want[g].name;

    // A group reaches up to the next control that has the group bit, whatever its kind. The scan
    // starts one past the group's own first button, which has that bit itself.
    size_t end = groups[g].start + 1;
    while (end < controls.size() && !(controls[end].style & tk::kGroup)) ++end;
    // Fatal, since the next line reads controls[end]. Even the last group must be closed by a
    // control; here it is the vertical caption.
    ASSERT_LT(end, controls.size()) << want[g].name;
    EXPECT_EQ(controls[end].id, want[g].ended_by) << want[g].name;
  }

  // The Clear push button lies inside the per-roll sign group and is passed over.
  const size_t clear = static_cast<size_t>(tk::IndexOfId(res::kRollDialog, res::IDC_CLEAR));
  const size_t roll_minus =
      static_cast<size_t>(tk::IndexOfId(res::kRollDialog, res::IDC_ROLL_MINUS));
  EXPECT_EQ(clear, roll_minus + 1);
  EXPECT_EQ(controls[clear].style & tk::kGroup, 0u);
  // With 76 controls this puts the minus button at 73, Clear at 74 and the caption at 75.
  EXPECT_EQ(clear + 2, controls.size()) << "the vertical caption follows Clear and is last";
}

TEST(RollTemplate, EveryControlButTheCaptionsIsATabStop) {
  for (const ControlTemplate& c : res::kRollDialog.controls) {
    const bool caption = c.kind == ControlKind::Static;
    // Compares two truth values, so a static text with the tab-stop bit fails just as any other
    // control without it. Group boxes count among the others and must have the bit too.
    EXPECT_EQ((c.style & tk::kTabStop) != 0, !caption) << c.id << " " << c.caption;
    if (caption) {
      EXPECT_NE(c.style & tk::kGroup, 0u) << c.id;
      EXPECT_NE(c.style & tk::kAlignLeft, 0u) << c.id;
    }
    if (c.kind == ControlKind::GroupBox) {
      EXPECT_NE(c.style & tk::kGroup, 0u) << c.id;
    }
  }
}

TEST(RollTemplate, TheVerticalCaptionSpellsEnableOnSixLines) {
  const ControlTemplate& c = res::kRollDialog.controls.back();
  EXPECT_EQ(c.id, -1);
  EXPECT_EQ(c.kind, ControlKind::Static);
  EXPECT_EQ(c.caption, "E\nn\na\nb\nl\ne");
  // Lines are broken by a bare newline, without a carriage return.
  EXPECT_EQ(c.caption.find('\r'), std::string_view::npos);
  std::string letters;
  // Starts at 1 because newlines separate the lines: five of them make six lines.
  int lines = 1;
  for (char ch : c.caption) {
    if (ch == '\n') {
      ++lines;
    } else {
      letters += ch;
    }
  }
  EXPECT_EQ(lines, 6);
  EXPECT_EQ(letters, "Enable");
  EXPECT_EQ(c.rect, (tk::DlgRect{246, 7, 8, 49}));
}

TEST(RollTemplate, WindowHeader) {
  const tk::DialogTemplate& d = res::kRollDialog;
  EXPECT_EQ(d.id, res::IDD_ROLL_DIALOG);
  EXPECT_EQ(d.id, 102);
  EXPECT_EQ(d.rect, (tk::DlgRect{0, 0, 254, 210}));
  EXPECT_EQ(d.font_face, "Tahoma");
  EXPECT_EQ(d.font_points, 8);
  EXPECT_EQ(d.caption, std::string("Pipdesk  v1.2     ") + text::kMakerNotice);
  EXPECT_EQ(res::kDialogCaption, d.caption);
  // Compared as a whole, so an extra bit fails as well as an absent one. The extended
  // application-window bit is kept in the same field as the ordinary styles.
  EXPECT_EQ(d.style, tk::kWsPopup | tk::kWsVisible | tk::kWsCaption | tk::kWsSysMenu |
                         tk::kWsMinimizeBox | tk::kDsModalFrame | tk::kDsSetFont |
                         tk::kWsExAppWindow);
}

// Shared edges count as inside. The first size button, x 3 to 34 and y 18 to 33, lies inside its
// frame, x 0 to 38 and y 1 to 210.
bool Inside(const tk::DlgRect& inner, const tk::DlgRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
         inner.y + inner.cy <= outer.y + outer.cy;
}

// Rectangles that merely touch do not overlap. Neighbouring buttons at y 18 and 33, each 15 high,
// meet at 33, and 33 < 18 + 15 is false.
bool Overlap(const tk::DlgRect& a, const tk::DlgRect& b) {
  return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

// The rectangle of the frame captioned `caption`.
tk::DlgRect FrameCaptioned(std::string_view caption) {
  // The first match wins, so this suits only captions that occur once, such as those of the two
  // frames without an id. "Add to:" stands on two frames and needs Row.
  for (const ControlTemplate& c : res::kRollDialog.controls)
    if (c.kind == ControlKind::GroupBox && c.caption == caption) return c.rect;
  // Records the failure but does not leave the function, so a rectangle still has to be returned.
  ADD_FAILURE() << "no frame " << caption;
  return {};
}

// What a reader of the window relies on: every control inside the window, each inside its
// frame, no two controls other than frames on top of each other, and Roll 'em in the corner.
TEST(RollTemplate, EveryControlSitsInsideTheWindowAndItsFrameWithoutOverlap) {
  // Control rectangles are relative to the window, so only its size is taken from the template and
  // the origin is 0, 0.
  const tk::DlgRect window{0, 0, res::kRollDialog.rect.cx, res::kRollDialog.rect.cy};
  for (const ControlTemplate& c : res::kRollDialog.controls)
    EXPECT_TRUE(Inside(c.rect, window)) << c.name << " " << c.caption;

  const struct {
    tk::DlgRect frame;
    std::vector<int> ids;
  } framed[] = {
      {Row(res::IDC_SIZE_MULT_FRAME).rect, {res::IDC_SIZE_MULT}},
      {Row(res::IDC_COUNT_MULT_FRAME).rect, {res::IDC_COUNT_MULT}},
      {Row(res::IDC_SIZE_FRAME).rect, {res::IDC_SIZE_CAPTION}},
      {Row(res::IDC_COUNT_FRAME).rect, {res::IDC_COUNT_CAPTION}},
      {Row(res::IDC_DIE_ADD_FRAME).rect,
       {res::IDC_DIE_ADD_CAPTION, res::IDC_DIE_PLUS, res::IDC_DIE_MINUS}},
      {Row(res::IDC_ROLL_ADD_FRAME).rect,
       {res::IDC_ROLL_ADD_CAPTION, res::IDC_ROLL_PLUS, res::IDC_ROLL_MINUS}},
      {FrameCaptioned("Your Parameters"), {res::IDC_PARAMS}},
      {FrameCaptioned("Results"), {res::IDC_RESULTS}},
  };
  for (const auto& f : framed)
    for (int id : f.ids) EXPECT_TRUE(Inside(Row(id).rect, f.frame)) << Row(id).name;
  for (const Column& col : Columns())
    for (size_t k = 0; k < col.captions.size(); ++k)
      EXPECT_TRUE(Inside(Row(col.first_id + static_cast<int>(k)).rect, Row(col.frame_id).rect))
          << col.name << " " << k;

  const auto& controls = res::kRollDialog.controls;
  // Visits each unordered pair once. With the 8 frames left out, 68 controls remain, which makes
  // 68 * 67 / 2 = 2278 comparisons.
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j) {
      // Frames are drawn around other controls and so overlap them by design.
      if (controls[i].kind == ControlKind::GroupBox || controls[j].kind == ControlKind::GroupBox)
        continue;
      EXPECT_FALSE(Overlap(controls[i].rect, controls[j].rect))
          << controls[i].name << " " << controls[i].caption << " / " << controls[j].name << " "
          << controls[j].caption;
    }

  // The multiplier check boxes stand just right of their frames.
  for (int id : {res::IDC_SIZE_MULT_ON, res::IDC_COUNT_MULT_ON}) {
    const tk::DlgRect frame =
        Row(id == res::IDC_SIZE_MULT_ON ? res::IDC_SIZE_MULT_FRAME : res::IDC_COUNT_MULT_FRAME)
            .rect;
    EXPECT_GE(Row(id).rect.x, frame.x + frame.cx) << id;
    // Only the top edge of the check box has to fall within the height of the frame; its lower
    // edge may reach beyond it.
    EXPECT_TRUE(Row(id).rect.y >= frame.y && Row(id).rect.y < frame.y + frame.cy) << id;
  }
  const tk::DlgRect roll = Row(res::IDC_ROLL).rect;
  EXPECT_EQ(roll.x + roll.cx, window.cx);
  EXPECT_EQ(roll.y + roll.cy, window.cy);
}

TEST(RollTemplate, ColumnGeometry) {
  for (const Column& col : Columns()) {
    const int n = static_cast<int>(col.captions.size());
    // Buttons are stacked without gaps, 15 units apart. Size button 3, for example, stands at y 18
    // + 45 = 63.
    for (int k = 0; k < n; ++k)
      EXPECT_EQ(Row(col.first_id + k).rect, (tk::DlgRect{col.x, col.first_y + 15 * k, 31, 15}))
          << col.name << " " << k;
    const tk::DlgRect last = Row(col.first_id + n - 1).rect;
    // For twelve buttons 18 + 15 * 11 + 15 = 198, for eleven 33 + 15 * 10 + 15 = 198. The Enable
    // box follows one unit lower, at 199.
    EXPECT_EQ(last.y + last.cy, 198) << col.name;
    EXPECT_EQ(Row(col.enable_id).rect.y, 199) << col.name;
    EXPECT_EQ(Row(col.enable_id).caption, "Enable") << col.name;
    EXPECT_NE(Row(col.enable_id).style & tk::kLeftText, 0u) << col.name;
    // Frames are 38 wide but start 37 apart, so neighbours share one unit: the size frame ends at
    // 38 and the count frame begins at 37.
    EXPECT_EQ(Row(col.frame_id).rect, (tk::DlgRect{col.frame_x, 1, 38, 209})) << col.name;
  }
}

TEST(RollTemplate, KindsAndStylesOfTheInteractiveControls) {
  // Bits in must are all required and bits in must_not are all forbidden; a style bit named in
  // neither is left open. The extended style, by contrast, has to match exactly.
  struct Case {
    int id;
    ControlKind kind;
    uint32_t must;
    uint32_t must_not;
    uint32_t ex;
  } cases[] = {
      {res::IDC_SIZE_MULT, ControlKind::Edit, tk::kNumber | tk::kBorder | tk::kAutoHScroll,
       tk::kReadOnly | tk::kMultiLine, 0},
      {res::IDC_COUNT_MULT, ControlKind::Edit, tk::kNumber | tk::kBorder | tk::kAutoHScroll,
       tk::kReadOnly | tk::kMultiLine, 0},
      {res::IDC_PARAMS, ControlKind::Edit,
       tk::kMultiLine | tk::kReadOnly | tk::kAutoHScroll | tk::kWantReturn, tk::kBorder, 0},
      {res::IDC_RESULTS, ControlKind::Edit,
       tk::kMultiLine | tk::kReadOnly | tk::kWantReturn | tk::kVScroll | tk::kHScroll, tk::kBorder,
       tk::kExTransparent},
      {res::IDC_ROLL, ControlKind::PushButton, tk::kDefPush | tk::kGroup, 0, 0},
      {res::IDCANCEL, ControlKind::PushButton, tk::kDefPush | tk::kAlignCenter | tk::kVCenter,
       tk::kGroup, 0},
      {res::IDC_CLEAR, ControlKind::PushButton, tk::kDefPush | tk::kAlignCenter | tk::kVCenter,
       tk::kGroup, 0},
      {res::IDC_SIZE_MULT_ON, ControlKind::CheckBox, 0, tk::kLeftText, 0},
      {res::IDC_COUNT_MULT_ON, ControlKind::CheckBox, 0, tk::kLeftText, 0},
      {res::IDC_DIE_PLUS, ControlKind::RadioButton, tk::kPushLike | tk::kGroup, 0, 0},
      {res::IDC_DIE_MINUS, ControlKind::RadioButton, tk::kPushLike, tk::kGroup, 0},
      {res::IDC_SIZE_FIRST + 4, ControlKind::RadioButton, tk::kPushLike, tk::kGroup,
       tk::kExClientEdge | tk::kExDlgModalFrame},
  };
  for (const Case& c : cases) {
    const ControlTemplate& r = Row(c.id);
    EXPECT_EQ(r.kind, c.kind) << c.id;
    EXPECT_EQ(r.style & c.must, c.must) << c.id;
    EXPECT_EQ(r.style & c.must_not, 0u) << c.id;
    EXPECT_EQ(r.ex_style, c.ex) << c.id;
  }
}

TEST(RollTemplate, FrameCaptionsAreAlignedAsLaidOut) {
  enum Align { kDefault, kLeft, kCentre };
  struct Case {
    size_t index;  // template order: two frames have no id
    const char* caption;
    Align align;
  } cases[] = {
      {0, "Size:", kLeft},
      {13, "Add to:", kLeft},
      {25, "Number:", kCentre},
      {38, "Multiply die size:", kDefault},
      {40, "Multiply number of dice:", kCentre},
      {42, "Your Parameters", kDefault},
      {44, "Results", kLeft},
      {50, "Add to:", kLeft},
  };
  size_t frames = 0;
  for (const ControlTemplate& c : res::kRollDialog.controls)
    frames += c.kind == ControlKind::GroupBox ? 1 : 0;
  // The table names positions only, so this count is what catches a frame added elsewhere in the
  // template.
  EXPECT_EQ(frames, std::size(cases));
  for (const Case& c : cases) {
    const ControlTemplate& r = res::kRollDialog.controls[c.index];
    EXPECT_EQ(r.kind, ControlKind::GroupBox) << c.caption;
    EXPECT_EQ(r.caption, c.caption) << c.index;
    // The left bit is tested first, so a frame with both bits would pass as left-aligned; the last
    // check in this loop rules that combination out.
    const Align got = (r.style & tk::kAlignLeft)     ? kLeft
                      : (r.style & tk::kAlignCenter) ? kCentre
                                                     : kDefault;
    EXPECT_EQ(got, c.align) << c.caption;
    EXPECT_FALSE((r.style & tk::kAlignLeft) && (r.style & tk::kAlignCenter)) << c.caption;
  }
}

TEST(RollTemplate, PushButtonMnemonics) {
  struct Case {
    int id;
    const char* caption;
    char mnemonic;
  } cases[] = {
      {res::IDC_ROLL, "&Roll 'em", 'R'},
      {res::IDCANCEL, "E&xit", 'x'},
      {res::IDC_CLEAR, "&Clear", 'C'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Caption(c.id), c.caption);
    EXPECT_EQ(Mnemonic(Row(c.id).caption), c.mnemonic) << c.caption;
  }
  // On Windows 2 is the standard cancel id, which a dialog also receives for the Escape key.
  EXPECT_EQ(res::IDCANCEL, 2) << "Exit carries the cancel id";
  EXPECT_EQ(res::IDC_CLEAR, 3);
}

// The window as the memory realisation creates it from the template, before any push.
TEST(RollTemplate, CreatedControlsStartEmptyUncheckedShownAndEnabled) {
  // The dialog is not attached to the site in this test, so no data exchange has touched the
  // controls before they are read.
  tk::CDialog dialog(res::kRollDialog, nullptr);
  tk::memory::MemorySite site(res::kRollDialog, dialog);
  for (size_t i = 0; i < res::kRollDialog.controls.size(); ++i) {
    const ControlTemplate& row = res::kRollDialog.controls[i];
    tk::Control& c = site.At(i);
    // Edits start empty whatever their row says. Other controls show the caption unchanged, with
    // the ampersand of a mnemonic still in it.
    EXPECT_EQ(c.Text(), row.kind == ControlKind::Edit ? "" : row.caption) << row.id;
    EXPECT_FALSE(c.Checked()) << row.id;
    EXPECT_TRUE(c.Visible()) << row.id;
    EXPECT_TRUE(c.Enabled()) << row.id;
  }
}

TEST(RollTemplate, MultiplierEditsTakeTypedDigitsOnly) {
  tk::CDialog dialog(res::kRollDialog, nullptr);
  tk::memory::MemorySite site(res::kRollDialog, dialog);
  dialog.Attach(site);
  for (int id : {res::IDC_SIZE_MULT, res::IDC_COUNT_MULT}) {
    // Letters, signs, the blank and the point are dropped one by one while the digits around them
    // are kept, leaving 1, 2 and 5.
    site.Type(id, "a-+ 1e2.5");
    EXPECT_EQ(site.Item(id).Text(), "125") << id;
  }
  for (int id : {res::IDC_PARAMS, res::IDC_RESULTS}) {
    // These two edits are read-only, so even digits leave them empty.
    site.Type(id, "12");
    EXPECT_EQ(site.Item(id).Text(), "") << id;
  }
}

// Exchanges the two sign groups and the size column of the real template.
class SignsDlg : public tk::CDialog {
 public:
  SignsDlg() : CDialog(res::kRollDialog, nullptr) {}
  // Each member is a zero-based position within its group, not a caption: size 3 is the fourth
  // button, "6", and sign 0 is plus.
  int die_sign = 0, roll_sign = 0, size = 3;

 protected:
  // Serves both directions: attaching pushes the members into the buttons, and UpdateData(TRUE)
  // reads the buttons back. Each call names the first button of its group.
  void DoDataExchange(tk::CDataExchange* pDX) override {
    tk::DDX_Radio(pDX, res::IDC_SIZE_FIRST, size);
    tk::DDX_Radio(pDX, res::IDC_ROLL_PLUS, roll_sign);
    tk::DDX_Radio(pDX, res::IDC_DIE_PLUS, die_sign);
  }
};

TEST(RollTemplate, RadioExchangeCountsTheSignButtonsOnly) {
  SignsDlg d;
  tk::memory::MemorySite site(res::kRollDialog, d);
  d.Attach(site);
  EXPECT_TRUE(site.Item(res::IDC_SIZE_FIRST + 3).Checked()) << "the first push selects \"6\"";
  site.Click(res::IDC_ROLL_MINUS);
  site.Click(res::IDC_CLEAR);  // inside the per-roll sign group, but no radio button
  site.Click(res::IDC_SIZE_LAST);
  // The clicks so far have changed the buttons; this call copies their state into the members
  // checked next.
  d.UpdateData(tk::TRUE);
  EXPECT_EQ(d.roll_sign, 1);
  EXPECT_EQ(d.die_sign, 0) << "the per-roll click leaves the per-die pair alone";
  // The last of the twelve size buttons has position 11, although its caption is "100".
  EXPECT_EQ(d.size, 11);
  EXPECT_TRUE(site.Item(res::IDC_ROLL_MINUS).Checked());
  EXPECT_FALSE(site.Item(res::IDC_ROLL_PLUS).Checked());
}

}  // namespace
