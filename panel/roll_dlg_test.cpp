#include "panel/roll_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/engine.h"
#include "panel/panel_test_util.h"
#include "panel/params_line.h"
#include "panel/resource.h"
#include "panel/roll_template.h"
#include "toolkit/memory/memory_window.h"
#include "toolkit/radio_groups.h"

using namespace res;
using namespace panel_test;
using tk::memory::MemorySite;

namespace {

const char* const kCountMessage =
    "Dice Number Multiplier must be between 1 and 250\n"
    "Remember you can use a larger base number to increase the range.";
const char* const kSizeMessage =
    "Dice Multiplier must be between 1 and 250\n"
    "Remember you can use a larger base die size to increase the range.";

// A dice panel initialised on a window in memory, used through the user's actions.
class RollDlgTest : public ::testing::Test {
 protected:
  CRollDlg& dlg() { return panel_.dlg(); }
  MemorySite& site() { return panel_.site(); }
  std::string Text(int id) { return site().Item(id).Text(); }
  bool Visible(int id) { return site().Item(id).Visible(); }
  bool Checked(int id) { return site().Item(id).Checked(); }
  std::string Params() { return Text(IDC_PARAMS); }
  std::string Results() { return Text(IDC_RESULTS); }

  // Shows both addend columns and both multiplier edits.
  void ShowEverything() {
    for (int id : {IDC_DIE_ADD_COL_ON, IDC_ROLL_ADD_COL_ON, IDC_SIZE_MULT_ON, IDC_COUNT_MULT_ON})
      site().Click(id);
  }
  // Clicks one value button in each column and a sign for each addend, e.g. Choose(8, 2, ...)
  // selects "20" dice size and "3" dice.
  void Choose(int size, int count, int die_add, bool die_minus, int roll_add, bool roll_minus) {
    site().Click(IDC_SIZE_FIRST + size);
    site().Click(IDC_COUNT_FIRST + count);
    site().Click(IDC_DIE_ADD_FIRST + die_add);
    site().Click(die_minus ? IDC_DIE_MINUS : IDC_DIE_PLUS);
    site().Click(IDC_ROLL_ADD_FIRST + roll_add);
    site().Click(roll_minus ? IDC_ROLL_MINUS : IDC_ROLL_PLUS);
  }
  // Replaces what an edit holds with any text, as a user clearing it and another program's
  // message then would (a paste into a number edit takes digits only).
  void Replace(int id, const std::string& text) {
    site().ClearEdit(id);
    if (!text.empty()) site().SendText(id, text);
  }

 private:
  OpenPanel panel_;
};

// Every control whose visibility or enabled state the check boxes govern, with the state the
// panel starts in: sizes and counts shown, multiplier edits and addend columns hidden.
struct Governed {
  int id;
  bool visible;
  bool enabled;
};
std::vector<Governed> StartingLook() {
  std::vector<Governed> look = {
      {IDC_SIZE_MULT, false, true},      {IDC_SIZE_MULT_FRAME, true, false},
      {IDC_COUNT_MULT, false, true},     {IDC_COUNT_MULT_FRAME, true, false},
      {IDC_SIZE_FRAME, true, true},      {IDC_SIZE_CAPTION, true, true},
      {IDC_COUNT_FRAME, true, true},     {IDC_COUNT_CAPTION, true, true},
      {IDC_ROLL_ADD_FRAME, true, false}, {IDC_ROLL_ADD_CAPTION, true, false},
      {IDC_ROLL_PLUS, false, true},      {IDC_ROLL_MINUS, false, true},
      {IDC_DIE_ADD_FRAME, true, false},  {IDC_DIE_ADD_CAPTION, true, false},
      {IDC_DIE_PLUS, false, true},       {IDC_DIE_MINUS, false, true},
  };
  for (int id = IDC_SIZE_FIRST; id <= IDC_SIZE_LAST; ++id) look.push_back({id, true, true});
  for (int id = IDC_COUNT_FIRST; id <= IDC_COUNT_LAST; ++id) look.push_back({id, true, true});
  for (int id = IDC_DIE_ADD_FIRST; id <= IDC_DIE_ADD_LAST; ++id) look.push_back({id, false, true});
  for (int id = IDC_ROLL_ADD_FIRST; id <= IDC_ROLL_ADD_LAST; ++id)
    look.push_back({id, false, true});
  return look;
}

// The panel as the user sees it: texts, selections and check states of the exchanged controls.
struct Shown {
  std::string size_mult, count_mult, params, results;
  std::vector<int> checked;  // ids of every checked radio button and check box
  friend bool operator==(const Shown&, const Shown&) = default;
};
Shown Snapshot(MemorySite& site) {
  Shown s{site.Item(IDC_SIZE_MULT).Text(),
          site.Item(IDC_COUNT_MULT).Text(),
          site.Item(IDC_PARAMS).Text(),
          site.Item(IDC_RESULTS).Text(),
          {}};
  for (const tk::ControlTemplate& row : kRollDialog.controls)
    if (row.id > 0 && site.Item(row.id).Checked()) s.checked.push_back(row.id);
  return s;
}

void ExpectLook(MemorySite& site, const std::vector<Governed>& look, const char* when) {
  for (const Governed& g : look) {
    EXPECT_EQ(site.Item(g.id).Visible(), g.visible) << when << ": visibility of " << g.id;
    EXPECT_EQ(site.Item(g.id).Enabled(), g.enabled) << when << ": enabled state of " << g.id;
  }
}

// The check boxes, the Enable label, the two text boxes with their frames and the three push
// buttons stay shown and enabled whatever the check boxes say.
void ExpectUntouched(MemorySite& site) {
  for (size_t i = 0; i < kRollDialog.controls.size(); ++i) {
    const tk::ControlTemplate& row = kRollDialog.controls[i];
    const bool kept = row.kind == tk::ControlKind::CheckBox ||
                      row.kind == tk::ControlKind::PushButton || row.id == -1 ||
                      row.id == IDC_PARAMS || row.id == IDC_RESULTS;
    if (!kept) continue;
    EXPECT_TRUE(site.At(i).Visible()) << "control " << i;
    EXPECT_TRUE(site.At(i).Enabled()) << "control " << i;
  }
}

TEST_F(RollDlgTest, StartsWithTheDefaultsShownAndTheDiceSeeded) {
  EXPECT_TRUE(site().messages().empty());
  EXPECT_EQ(Text(IDC_SIZE_MULT), "1");
  EXPECT_EQ(Text(IDC_COUNT_MULT), "1");
  EXPECT_EQ(Params(), "roll 1  6-sided dice \r\r\n     +0/die      +0/roll ");
  EXPECT_EQ(Results(), "");
  EXPECT_EQ(
      Snapshot(site()).checked,
      (std::vector<int>{IDC_SIZE_FIRST + 3, IDC_DIE_ADD_FIRST, IDC_COUNT_FIRST, IDC_ROLL_ADD_FIRST,
                        IDC_SIZE_COL_ON, IDC_COUNT_COL_ON, IDC_DIE_PLUS, IDC_ROLL_PLUS}));
  ExpectLook(site(), StartingLook(), "at start");
  EXPECT_EQ(dlg().m_hIcon, &kTestIcon);
  EXPECT_EQ(site().icon(tk::ICON_BIG), &kTestIcon);
  EXPECT_EQ(site().icon(tk::ICON_SMALL), &kTestIcon);
  EXPECT_EQ(dice::GeneratorState(), kStartSeed);
  EXPECT_FALSE(site().ended());
}

TEST_F(RollDlgTest, PushLeavesEqualTextsAloneSoTypingKeepsTheCaret) {
  site().Click(IDC_SIZE_MULT_ON);
  site().ClearEdit(IDC_SIZE_MULT);
  const int writes = site().Item(IDC_SIZE_MULT).text_writes();
  site().Type(IDC_SIZE_MULT, "12");
  EXPECT_EQ(Text(IDC_SIZE_MULT), "12");
  EXPECT_EQ(site().Item(IDC_SIZE_MULT).caret(), 2u);
  EXPECT_EQ(site().Item(IDC_SIZE_MULT).text_writes(), writes);
  EXPECT_EQ(Params(), "roll 1  72-sided dice \r\r\n     +0/die      +0/roll ");
}

TEST_F(RollDlgTest, ParamsLineFollowsTheSelections) {
  struct Case {
    int size, count, die_add;
    bool die_minus;
    int roll_add;
    bool roll_minus;
    const char* expected;
  };
  // Indices into the columns: size 2,3,4,6,8,10,12,16,20,30,50,100; count
  // 1,2,3,4,5,6,8,9,10,11,12,20; both addends 0..10.
  const Case cases[] = {
      {3, 0, 0, false, 0, false, "roll 1  6-sided dice \r\r\n     +0/die      +0/roll "},
      {8, 2, 2, true, 5, false, "roll 3  20-sided dice \r\r\n      -2/die      +5/roll "},
      {4, 10, 3, false, 4, true, "roll 12  8-sided dice \r\r\n     +3/die       -4/roll "},
      {3, 0, 0, false, 10, true, "roll 1  6-sided dice \r\r\n     +0/die       -10/roll "},
      {3, 0, 10, true, 0, true, "roll 1  6-sided dice \r\r\n      -10/die      -0/roll "},
      {11, 11, 0, false, 0, false, "roll 20  100-sided dice \r\r\n     +0/die      +0/roll "},
  };
  ShowEverything();
  for (const Case& c : cases) {
    Choose(c.size, c.count, c.die_add, c.die_minus, c.roll_add, c.roll_minus);
    EXPECT_EQ(Params(), c.expected);
    // Clicking the button that is already selected produces the same line again.
    site().Click(IDC_SIZE_FIRST + c.size);
    EXPECT_EQ(Params(), c.expected);
  }
  EXPECT_TRUE(site().messages().empty());
}

TEST_F(RollDlgTest, RollSignMinusPullsAsOneDespiteTheClearButtonInItsGroup) {
  ShowEverything();
  site().Click(IDC_ROLL_MINUS);
  EXPECT_EQ(dlg().m_nRollSign, 1);
  EXPECT_EQ(dlg().m_nDieSign, 0);
}

TEST_F(RollDlgTest, TypingThreeHundredIntoTheSizeMultiplierWarnsOnceAtTheThirdDigit) {
  site().Click(IDC_SIZE_MULT_ON);
  site().ClearEdit(IDC_SIZE_MULT);
  EXPECT_EQ(Params(), "roll 1  6-sided dice \r\r\n     +0/die      +0/roll ");
  site().TypeKey(IDC_SIZE_MULT, '3');
  EXPECT_EQ(Params(), "roll 1  18-sided dice \r\r\n     +0/die      +0/roll ");
  site().TypeKey(IDC_SIZE_MULT, '0');
  EXPECT_EQ(Params(), "roll 1  180-sided dice \r\r\n     +0/die      +0/roll ");
  EXPECT_TRUE(site().messages().empty());
  site().TypeKey(IDC_SIZE_MULT, '0');
  ASSERT_EQ(site().messages().size(), 1u);
  EXPECT_EQ(site().messages()[0].text, kSizeMessage);
  EXPECT_EQ(site().messages()[0].caption, "Oh Oh");
  EXPECT_EQ(site().messages()[0].type, tk::MB_OK);
  EXPECT_EQ(site().messages()[0].owner, &dlg());
  EXPECT_EQ(Text(IDC_SIZE_MULT), "250");
  EXPECT_EQ(Params(), "roll 1  1500-sided dice \r\r\n     +0/die      +0/roll ");
}

TEST_F(RollDlgTest, CountMultiplierOfThreeHundredOnHundredSidedDice) {
  ShowEverything();
  site().Click(IDC_SIZE_FIRST + 11);  // 100
  site().Click(IDC_COUNT_FIRST + 2);  // 3
  site().Click(IDC_DIE_MINUS);
  site().ClearEdit(IDC_COUNT_MULT);
  site().Type(IDC_COUNT_MULT, "300");
  ASSERT_EQ(site().messages().size(), 1u);
  EXPECT_EQ(site().messages()[0].text, kCountMessage);
  EXPECT_EQ(site().messages()[0].caption, "Oh Oh");
  EXPECT_EQ(Text(IDC_COUNT_MULT), "250");
  EXPECT_EQ(Params(), "roll 750  100-sided dice \r\r\n     -0/die      +0/roll ");
}

TEST_F(RollDlgTest, MultiplierTexts) {
  struct Case {
    const char* text;
    const char* kept;  // the text afterwards
    bool warned;
    const char* first_line;  // on six-sided dice
  };
  const Case cases[] = {
      {"", "", false, "roll 1  6-sided dice "},
      {"0", "0", false, "roll 1  6-sided dice "},
      {"00", "00", false, "roll 1  6-sided dice "},
      {"007", "007", false, "roll 1  42-sided dice "},
      {"250", "250", false, "roll 1  1500-sided dice "},
      {"251", "250", true, "roll 1  1500-sided dice "},
      {"999", "250", true, "roll 1  1500-sided dice "},
      // Beyond 32 bits is still above the limit, however a wrapping reader would see it.
      {"4294967296", "250", true, "roll 1  1500-sided dice "},
      {"2147483648", "250", true, "roll 1  1500-sided dice "},
      {"99999999999999999999", "250", true, "roll 1  1500-sided dice "},
      // Pasted texts: a negative multiplier is kept and makes a one-sided die, unless it lies
      // beyond 32 bits, which is above the limit too.
      {"-5", "-5", false, "roll 1  1-sided dice "},
      {"-2147483648", "-2147483648", false, "roll 1  1-sided dice "},
      {"-2147483649", "250", true, "roll 1  1500-sided dice "},
      {"-4294967296", "250", true, "roll 1  1500-sided dice "},
      {"x12", "x12", false, "roll 1  6-sided dice "},
  };
  site().Click(IDC_SIZE_MULT_ON);
  for (const Case& c : cases) {
    site().ClearMessages();
    Replace(IDC_SIZE_MULT, c.text);
    if (c.text[0] == '\0') site().Click(IDC_SIZE_FIRST + 3);  // an empty paste changes nothing
    EXPECT_EQ(Text(IDC_SIZE_MULT), c.kept) << c.text;
    EXPECT_EQ(site().messages().size(), c.warned ? 1u : 0u) << c.text;
    EXPECT_EQ(Params(), std::string(c.first_line) + "\r\r\n     +0/die      +0/roll ") << c.text;
  }
}

TEST_F(RollDlgTest, CountMessageComesBeforeSizeMessage) {
  // Both multipliers above the limit at once can only come from the panel state itself.
  dlg().m_strCountMult = "300";
  dlg().m_strSizeMult = "999";
  dlg().UpdateData(tk::FALSE);
  EXPECT_TRUE(site().messages().empty());
  site().Click(IDC_SIZE_FIRST + 3);
  ASSERT_EQ(site().messages().size(), 2u);
  EXPECT_EQ(site().messages()[0].text, kCountMessage);
  EXPECT_EQ(site().messages()[1].text, kSizeMessage);
  EXPECT_EQ(Text(IDC_COUNT_MULT), "250");
  EXPECT_EQ(Text(IDC_SIZE_MULT), "250");
  EXPECT_EQ(Params(), "roll 250  1500-sided dice \r\r\n     +0/die      +0/roll ");
  // Run on its own result, the handler finds nothing to rewrite.
  site().Click(IDC_SIZE_FIRST + 3);
  EXPECT_EQ(site().messages().size(), 2u);
}

TEST_F(RollDlgTest, RollsTheDefaultPanelRightAfterStart) {
  dice::srand(0);  // the next draws are 38, 7719, 21238, ...: six-sided 3, 4, 5, ...
  site().Click(IDC_ROLL);
  EXPECT_EQ(Results(), Lines({"  3", "", "Total =          3", "Average =    3.0000"}));
  EXPECT_EQ(Params(), panel::kDefaultParamsLine);
  site().Click(IDC_ROLL);  // the generator moves on and the text is replaced whole
  EXPECT_EQ(Results(), Lines({"  4", "", "Total =          4", "Average =    4.0000"}));
  // Each roll is told to assistive tools by its total and average; nothing else is.
  EXPECT_EQ(site().announcements(), (std::vector<tk::CString>{"Total = 3, Average = 3.0000",
                                                              "Total = 4, Average = 4.0000"}));
  site().Click(IDC_CLEAR);
  EXPECT_EQ(site().announcements().size(), 2u);
}

TEST_F(RollDlgTest, RollsWithAddendsAndSigns) {
  struct Case {
    int size, count, die_add;
    bool die_minus;
    int roll_add;
    bool roll_minus;
    std::string expected;
  };
  // From srand(0) the generator gives 38, 7719, 21238, 2437, 8855, 11797, 8365, ...
  const Case cases[] = {
      {3, 6, 1, false, 2, false,  // eight six-sided dice: 3 4 5 2 6 2 2 6
       Lines({"  4,   5,   6,   3,   7,   3", "  3,   7", "", "Total =         40",
              "Average =    4.7500"})},
      {2, 3, 3, true, 2, true,  // four four-sided dice: 3 4 3 2
       Lines({"  0,   1,   0,  -1", "", "Total =         -2", "Average =    0.0000"})},
      {8, 2, 0, true, 0, true,  // three twenty-sided dice: 19 20 19
       Lines({" 19,  20,  19", "", "Total =         58", "Average =   19.3333"})},
  };
  ShowEverything();
  for (const Case& c : cases) {
    Choose(c.size, c.count, c.die_add, c.die_minus, c.roll_add, c.roll_minus);
    const std::string params = Params();
    dice::srand(0);
    site().Click(IDC_ROLL);
    EXPECT_EQ(Results(), c.expected);
    EXPECT_EQ(Params(), params);
  }
}

TEST_F(RollDlgTest, HiddenColumnsAndEditsStillTakePart) {
  ShowEverything();
  site().Click(IDC_SIZE_FIRST + 8);     // 20
  site().Click(IDC_COUNT_FIRST + 1);    // 2
  site().Click(IDC_DIE_ADD_FIRST + 3);  // 3
  site().Click(IDC_DIE_MINUS);
  site().Click(IDC_ROLL_ADD_FIRST + 4);  // 4
  Replace(IDC_COUNT_MULT, "2");
  const std::string params = Params();
  EXPECT_EQ(params, "roll 4  20-sided dice \r\r\n      -3/die      +4/roll ");
  for (int id : {IDC_SIZE_COL_ON, IDC_COUNT_COL_ON, IDC_DIE_ADD_COL_ON, IDC_ROLL_ADD_COL_ON,
                 IDC_SIZE_MULT_ON, IDC_COUNT_MULT_ON})
    site().Click(id);
  for (int id = IDC_DIE_PLUS; id <= IDC_ROLL_MINUS; ++id) {
    const tk::memory::MemoryControl* c = site().Find(id);
    if (c && c->Row().kind == tk::ControlKind::RadioButton) {
      EXPECT_FALSE(c->Visible()) << id;
    }
  }
  EXPECT_EQ(Params(), params);
  dice::srand(0);  // twenty-sided: 19 20 19 18
  site().Click(IDC_ROLL);
  EXPECT_EQ(Results(),
            Lines({" 16,  17,  16,  15", "", "Total =         68", "Average =   16.0000"}));
}

TEST_F(RollDlgTest, EachCheckBoxGovernsItsOwnControls) {
  struct Case {
    int check;
    std::vector<int> shown;    // shown when on, hidden when off
    std::vector<int> enabled;  // enabled when on, greyed when off
  };
  auto ids = [](int first, int last, std::initializer_list<int> more) {
    std::vector<int> v;
    for (int id = first; id <= last; ++id) v.push_back(id);
    v.insert(v.end(), more);
    return v;
  };
  const Case cases[] = {
      {IDC_SIZE_MULT_ON, {IDC_SIZE_MULT}, {IDC_SIZE_MULT_FRAME}},
      {IDC_COUNT_MULT_ON, {IDC_COUNT_MULT}, {IDC_COUNT_MULT_FRAME}},
      {IDC_SIZE_COL_ON, ids(IDC_SIZE_FIRST, IDC_SIZE_LAST, {}), {IDC_SIZE_FRAME, IDC_SIZE_CAPTION}},
      {IDC_COUNT_COL_ON,
       ids(IDC_COUNT_FIRST, IDC_COUNT_LAST, {}),
       {IDC_COUNT_FRAME, IDC_COUNT_CAPTION}},
      {IDC_ROLL_ADD_COL_ON,
       ids(IDC_ROLL_ADD_FIRST, IDC_ROLL_ADD_LAST, {IDC_ROLL_PLUS, IDC_ROLL_MINUS}),
       {IDC_ROLL_ADD_FRAME, IDC_ROLL_ADD_CAPTION}},
      {IDC_DIE_ADD_COL_ON,
       ids(IDC_DIE_ADD_FIRST, IDC_DIE_ADD_LAST, {IDC_DIE_PLUS, IDC_DIE_MINUS}),
       {IDC_DIE_ADD_FRAME, IDC_DIE_ADD_CAPTION}},
  };
  const std::vector<Governed> start = StartingLook();
  for (const Case& c : cases) {
    const Shown before = Snapshot(site());
    site().Click(c.check);
    std::vector<Governed> flipped = start;
    for (Governed& g : flipped) {
      for (int id : c.shown)
        if (g.id == id) g.visible = !g.visible;
      for (int id : c.enabled)
        if (g.id == id) g.enabled = !g.enabled;
    }
    ExpectLook(site(), flipped, "after one click");
    ExpectUntouched(site());
    // Only the check box itself changed: selections, texts and the parameters line stand.
    Shown after = Snapshot(site());
    EXPECT_NE(after, before);
    site().Click(c.check);
    EXPECT_EQ(Snapshot(site()), before) << c.check;
    ExpectLook(site(), start, "after a second click");
  }
  EXPECT_TRUE(site().messages().empty());
}

TEST_F(RollDlgTest, HiddenColumnComesBackWithItsSelection) {
  site().Click(IDC_DIE_ADD_COL_ON);
  site().Click(IDC_DIE_ADD_FIRST + 4);
  site().Click(IDC_DIE_MINUS);
  site().Click(IDC_DIE_ADD_COL_ON);
  EXPECT_FALSE(Visible(IDC_DIE_ADD_FIRST + 4));
  site().Click(IDC_DIE_ADD_COL_ON);
  EXPECT_TRUE(Visible(IDC_DIE_ADD_FIRST + 4));
  EXPECT_TRUE(Checked(IDC_DIE_ADD_FIRST + 4));
  EXPECT_TRUE(Checked(IDC_DIE_MINUS));
  EXPECT_EQ(Params(), "roll 1  6-sided dice \r\r\n      -4/die      +0/roll ");
}

TEST_F(RollDlgTest, CheckBoxesRunTheColumnRulesOnlyAndValueButtonsTheLineOnly) {
  dlg().m_strParams = "not recomputed";
  dlg().UpdateData(tk::FALSE);
  for (int id : {IDC_SIZE_MULT_ON, IDC_COUNT_MULT_ON, IDC_SIZE_COL_ON, IDC_COUNT_COL_ON,
                 IDC_DIE_ADD_COL_ON, IDC_ROLL_ADD_COL_ON}) {
    site().Click(id);
    EXPECT_EQ(Params(), "not recomputed") << id;
    site().Click(id);
    EXPECT_EQ(Params(), "not recomputed") << id;
  }
  // Group boxes, captions and the Enable label run nothing.
  for (const tk::ControlTemplate& row : kRollDialog.controls)
    if (row.id > 0 &&
        (row.kind == tk::ControlKind::GroupBox || row.kind == tk::ControlKind::Static))
      site().Click(row.id);
  EXPECT_EQ(Params(), "not recomputed");
  site().Click(IDC_COUNT_FIRST + 3);
  EXPECT_EQ(Params(), "roll 4  6-sided dice \r\r\n     +0/die      +0/roll ");
}

TEST_F(RollDlgTest, ClearRestoresEveryDefault) {
  const Shown fresh = Snapshot(site());
  ShowEverything();
  site().Click(IDC_SIZE_FIRST + 11);
  site().Click(IDC_COUNT_FIRST + 5);
  site().Click(IDC_DIE_ADD_FIRST + 2);
  site().Click(IDC_DIE_MINUS);
  site().Click(IDC_ROLL_ADD_FIRST + 7);
  site().Click(IDC_ROLL_MINUS);
  Replace(IDC_COUNT_MULT, "3");
  Replace(IDC_SIZE_MULT, "12");
  site().Click(IDC_SIZE_COL_ON);
  site().Click(IDC_ROLL);
  ASSERT_NE(Results(), "");
  site().Click(IDC_CLEAR);
  EXPECT_EQ(Snapshot(site()), fresh);
  ExpectLook(site(), StartingLook(), "after a clear");
  EXPECT_TRUE(site().messages().empty());
  EXPECT_EQ(dlg().m_hIcon, &kTestIcon);
  // A second clear changes nothing, and rewrites no text.
  std::vector<int> writes;
  for (const tk::ControlTemplate& row : kRollDialog.controls)
    if (row.id > 0) writes.push_back(site().Item(row.id).text_writes());
  site().Click(IDC_CLEAR);
  EXPECT_EQ(Snapshot(site()), fresh);
  size_t k = 0;
  for (const tk::ControlTemplate& row : kRollDialog.controls) {
    if (row.id > 0) {
      EXPECT_EQ(site().Item(row.id).text_writes(), writes[k++]) << row.id;
    }
  }
}

TEST_F(RollDlgTest, ClearWithAShownMultiplierOfTwelve) {
  site().Click(IDC_SIZE_MULT_ON);
  Replace(IDC_SIZE_MULT, "12");
  ASSERT_EQ(Params(), "roll 1  72-sided dice \r\r\n     +0/die      +0/roll ");
  site().Click(IDC_CLEAR);
  EXPECT_TRUE(site().messages().empty());
  EXPECT_FALSE(Visible(IDC_SIZE_MULT));
  EXPECT_EQ(Text(IDC_SIZE_MULT), "1");
  EXPECT_EQ(dlg().m_strSizeMult, "1");
  EXPECT_EQ(Params(), panel::kDefaultParamsLine);
  site().Click(IDC_SIZE_MULT_ON);  // shown again with the text it held while hidden
  EXPECT_EQ(Text(IDC_SIZE_MULT), "1");
}

TEST_F(RollDlgTest, RollAndClearNeverReseed) {
  dice::srand(0);
  site().Click(IDC_ROLL);
  EXPECT_EQ(Results(), Lines({"  3", "", "Total =          3", "Average =    3.0000"}));
  const uint32_t after_one = dice::GeneratorState();
  site().Click(IDC_CLEAR);
  EXPECT_EQ(Results(), "");
  EXPECT_EQ(dice::GeneratorState(), after_one);
  site().Click(IDC_ROLL);  // continues the sequence 3, 4, 5, ...
  EXPECT_EQ(Results(), Lines({"  4", "", "Total =          4", "Average =    4.0000"}));
}

TEST_F(RollDlgTest, RollClampsMultipliersThatSlippedPastTheLimit) {
  // Should a multiplier above 250 reach a roll, it rolls 250 times the caption, silently.
  dlg().m_strCountMult = "99999999999999999999";
  dlg().m_strSizeMult = "4294967296";
  dlg().UpdateData(tk::FALSE);
  site().Click(IDC_ROLL);
  EXPECT_TRUE(site().messages().empty());
  EXPECT_EQ(Text(IDC_COUNT_MULT), "99999999999999999999");
  const ParsedResults r = ParseResults(Results());
  ASSERT_TRUE(r.well_formed);
  EXPECT_EQ(r.values.size(), 250u);
  for (int64_t v : r.values) {
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 1500);
  }
}

TEST_F(RollDlgTest, NegativePastedMultipliersRollSoundly) {
  ShowEverything();
  Replace(IDC_COUNT_MULT, "-3");
  Replace(IDC_SIZE_MULT, "-7");
  EXPECT_TRUE(site().messages().empty());
  site().Click(IDC_ROLL_ADD_FIRST + 2);
  EXPECT_EQ(Params(), "roll 0  1-sided dice \r\r\n     +0/die      +2/roll ");
  site().Click(IDC_ROLL);
  EXPECT_EQ(Results(), Lines({"", "", "Total =          2", "Average =    0.0000"}));
  // A size of 0 or less is a one-sided die: here the count is positive again.
  Replace(IDC_COUNT_MULT, "1");
  Replace(IDC_SIZE_MULT, "-1");
  EXPECT_EQ(Params(), "roll 1  1-sided dice \r\r\n     +0/die      +2/roll ");
  site().Click(IDC_ROLL);
  EXPECT_EQ(Results(), Lines({"  1", "", "Total =          3", "Average =    1.0000"}));
}

// The parameters line names the dice that the roll then throws, for every multiplier text: the
// count is that of the values listed, and every value lies within the sides named (a one-sided
// die shows only 1).
TEST_F(RollDlgTest, ParametersLineAndRollAgreeForEveryMultiplier) {
  const struct {
    const char* text;
    int64_t factor;  // the multiplier the line and roll use; 0 for none
  } multipliers[] = {
      {"", 0},
      {"0", 0},
      {"1", 1},
      {"7", 7},
      {"250", 250},
      {"251", 250},
      {"99999999999999999999", 250},
      {"-1", -1},
      {"-3", -3},
      {"-2147483648", -2147483648},
      {"-2147483649", 250},
      {"-99999999999999999999", 250},
  };
  ShowEverything();
  site().Click(IDC_SIZE_FIRST + 3);   // 6-sided
  site().Click(IDC_COUNT_FIRST + 2);  // 3 dice
  for (const auto& count : multipliers) {
    for (const auto& size : multipliers) {
      SCOPED_TRACE(std::string("count \"") + count.text + "\", size \"" + size.text + "\"");
      Replace(IDC_COUNT_MULT, count.text);
      Replace(IDC_SIZE_MULT, size.text);
      const int64_t dice = count.factor == 0 ? 3 : std::max<int64_t>(count.factor * 3, 0);
      const int64_t sides = size.factor == 0 ? 6 : std::max<int64_t>(size.factor * 6, 1);
      EXPECT_EQ(Params(), "roll " + std::to_string(dice) + "  " + std::to_string(sides) +
                              "-sided dice \r\r\n     +0/die      +0/roll ");
      site().Click(IDC_ROLL);
      const ParsedResults r = ParseResults(Results());
      ASSERT_TRUE(r.well_formed) << Results().substr(0, 100);
      EXPECT_EQ(static_cast<int64_t>(r.values.size()), dice);
      for (int64_t v : r.values) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, sides);
      }
      if (dice == 0) {
        EXPECT_EQ(r.average, "    0.0000");
      }
      site().ClearMessages();
    }
  }
}

TEST(RollDlgEnd, ExitEscapeAndCloseEndWithCancel) {
  const std::pair<const char*, void (*)(MemorySite&)> actions[] = {
      {"Exit", [](MemorySite& s) { s.Click(IDCANCEL); }},
      {"Esc", [](MemorySite& s) { s.PressEscape(); }},
      {"close", [](MemorySite& s) { s.CloseWindow(); }},
  };
  for (const auto& [name, act] : actions) {
    OpenPanel panel;
    act(panel.site());
    EXPECT_TRUE(panel.site().ended()) << name;
    EXPECT_EQ(panel.site().end_code(), tk::IDCANCEL) << name;
  }
}

TEST_F(RollDlgTest, PaintsTheCentredIconOnlyWhileMinimised) {
  site().Paint();
  EXPECT_EQ(site().default_paints(), 1);
  EXPECT_TRUE(site().drawn_icons().empty());
  site().SetClientSize({36, 29});
  site().SetMinimized(true);
  EXPECT_EQ(site().erase_count(), 1);
  ASSERT_EQ(site().drawn_icons().size(), 1u);
  EXPECT_EQ(site().drawn_icons()[0].x, 2);
  EXPECT_EQ(site().drawn_icons()[0].y, -1);
  EXPECT_EQ(site().drawn_icons()[0].icon, &kTestIcon);
  EXPECT_EQ(site().default_paints(), 1);
  EXPECT_EQ(site().QueryDragIcon(), &kTestIcon);
}

TEST(IconOrigin, CentresTruncatingTowardZero) {
  struct Case {
    int client, icon, origin;
  };
  const Case cases[] = {
      {36, 32, 2},
      {31, 32, 0},
      {30, 32, 0},
      {29, 32, -1},
      {0, 32, -15},
      {32, 32, 0},
      {INT_MAX, 0, INT_MAX / 2 + 1},
      {INT_MIN, INT_MAX, INT_MIN + 1},
      {INT_MIN, 1, INT_MIN / 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CRollDlg::IconOrigin(c.client, c.icon), c.origin) << c.client << " - " << c.icon;
}

// --- the order of what the panel does to its window ---

using tk::memory::WindowCall;
using Op = WindowCall::Op;

// The first id of the run of consecutive calls of one kind on one radio group or control:
// a push's calls on the size column read as one entry IDC_SIZE_FIRST.
std::vector<int> ExchangeOrder(const std::vector<WindowCall>& calls) {
  const std::vector<tk::RadioGroup> groups = tk::DeriveRadioGroups(kRollDialog);
  std::vector<int> firsts;
  for (const WindowCall& call : calls) {
    if (call.op != Op::Text && call.op != Op::Check) continue;
    int first = call.id;
    for (const tk::RadioGroup& group : groups)
      for (size_t index : group.buttons)
        if (kRollDialog.controls[index].id == call.id)
          first = kRollDialog.controls[group.buttons.front()].id;
    if (firsts.empty() || firsts.back() != first) firsts.push_back(first);
  }
  return firsts;
}

TEST_F(RollDlgTest, APushWritesTheControlsInTheFixedExchangeOrder) {
  // Texts that all differ from what the controls show, so that each one is written.
  dlg().m_strSizeMult = "2";
  dlg().m_strCountMult = "3";
  dlg().m_strParams = "p";
  dlg().m_strResults = "r";
  site().RecordCalls(true);
  dlg().UpdateData(tk::FALSE);
  // The per-roll sign comes before the per-die sign, whose group starts at IDC_DIE_PLUS.
  const std::vector<int> expected = {
      IDC_SIZE_MULT,      IDC_COUNT_MULT,    IDC_PARAMS,       IDC_RESULTS,
      IDC_ROLL_ADD_FIRST, IDC_DIE_ADD_FIRST, IDC_COUNT_FIRST,  IDC_SIZE_FIRST,
      IDC_ROLL_PLUS,      IDC_DIE_PLUS,      IDC_SIZE_MULT_ON, IDC_COUNT_MULT_ON,
      IDC_DIE_ADD_COL_ON, IDC_SIZE_COL_ON,   IDC_COUNT_COL_ON, IDC_ROLL_ADD_COL_ON};
  EXPECT_EQ(ExchangeOrder(site().calls()), expected);
}

// The show-or-hide and enable-or-disable calls of one run of the column rules with the
// default flags: size and count columns on, the rest off.
std::vector<WindowCall> DefaultColumnCalls() {
  std::vector<WindowCall> calls;
  auto shown = [&](int first, int last, bool on) {
    for (int id = first; id <= last; ++id) calls.push_back({Op::Show, id, on});
  };
  auto enabled = [&](std::initializer_list<int> ids, bool on) {
    for (int id : ids) calls.push_back({Op::Enable, id, on});
  };
  shown(IDC_SIZE_MULT, IDC_SIZE_MULT, false);
  enabled({IDC_SIZE_MULT_FRAME}, false);
  shown(IDC_COUNT_MULT, IDC_COUNT_MULT, false);
  enabled({IDC_COUNT_MULT_FRAME}, false);
  shown(IDC_SIZE_FIRST, IDC_SIZE_LAST, true);
  enabled({IDC_SIZE_FRAME, IDC_SIZE_CAPTION}, true);
  shown(IDC_COUNT_FIRST, IDC_COUNT_LAST, true);
  enabled({IDC_COUNT_FRAME, IDC_COUNT_CAPTION}, true);
  // The per-roll column's rule runs before the per-die column's.
  shown(IDC_ROLL_ADD_FIRST, IDC_ROLL_ADD_LAST, false);
  shown(IDC_ROLL_PLUS, IDC_ROLL_MINUS, false);
  enabled({IDC_ROLL_ADD_FRAME, IDC_ROLL_ADD_CAPTION}, false);
  shown(IDC_DIE_ADD_FIRST, IDC_DIE_ADD_LAST, false);
  shown(IDC_DIE_PLUS, IDC_DIE_PLUS, false);
  shown(IDC_DIE_MINUS, IDC_DIE_MINUS, false);
  enabled({IDC_DIE_ADD_FRAME, IDC_DIE_ADD_CAPTION}, false);
  return calls;
}

std::vector<WindowCall> ShowAndEnableCalls(const std::vector<WindowCall>& calls) {
  std::vector<WindowCall> kept;
  for (const WindowCall& call : calls)
    if (call.op == Op::Show || call.op == Op::Enable) kept.push_back(call);
  return kept;
}

TEST_F(RollDlgTest, AColumnToggleShowsHidesAndEnablesInTheRulesOrder) {
  const std::vector<WindowCall> expected = DefaultColumnCalls();
  ASSERT_EQ(expected.size(), 52u + 10u);
  for (int box : {IDC_SIZE_MULT_ON, IDC_COUNT_MULT_ON, IDC_SIZE_COL_ON, IDC_COUNT_COL_ON,
                  IDC_DIE_ADD_COL_ON, IDC_ROLL_ADD_COL_ON}) {
    SCOPED_TRACE(box);
    // Twice: on and back off, so that the second run sees the default flags again.
    site().Click(box);
    site().RecordCalls(true);
    site().Click(box);
    EXPECT_EQ(ShowAndEnableCalls(site().calls()), expected);
    site().RecordCalls(false);
    site().ClearCalls();
  }
}

// Where the panel under construction reads the clock: seeding is the only reader.
MemorySite* g_recording_site = nullptr;
int32_t NotingClock() {
  static int32_t ticks = 0;
  if (g_recording_site) g_recording_site->Note(-1);
  return ++ticks;
}

TEST(RollDlgInit, PushesSetsIconsAppliesTheColumnsSeedsAndPushesInThatOrder) {
  tk::RegisterIcon(&kTestIcon);
  const dice::TimeSources old =
      dice::SetTimeSources({NotingClock, [] { return uint16_t{7}; }, [] { return int64_t{1000}; }});
  CRollDlg dlg;
  MemorySite site(kRollDialog, dlg);
  site.RecordCalls(true);
  g_recording_site = &site;
  dlg.Attach(site);
  g_recording_site = nullptr;

  // Each step as one word, runs of the same step as one.
  std::vector<std::string> steps;
  for (const WindowCall& call : site.calls()) {
    std::string step = call.op == Op::Text || call.op == Op::Check ? "push"
                       : call.op == Op::Icon
                           ? (call.value == tk::ICON_BIG ? "big icon" : "small icon")
                       : call.op == Op::Note ? "seed"
                                             : "columns";
    if (steps.empty() || steps.back() != step) steps.push_back(step);
  }
  // The column rules end with their own push; the last push follows the seeding.
  const std::vector<std::string> expected = {"push", "big icon", "small icon", "columns",
                                             "push", "seed",     "push"};
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(ShowAndEnableCalls(site.calls()), DefaultColumnCalls());
  dlg.Detach();
  dice::SetTimeSources(old);
}

// The handler that the routing table names for (event, id), or "" when no row does; "twice"
// when two rows claim the pair.
std::string RoutedTo(tk::Event event, int id) {
  std::string found;
  for (const tk::MessageEntry<CRollDlg>& row : CRollDlg::MessageMap()) {
    if (row.event != event || id < row.first_id || id > row.last_id) continue;
    if (!found.empty()) return "twice";
    if (row.query == &CRollDlg::OnQueryDragIcon && !row.handler) found = "drag icon";
    if (row.handler == &CRollDlg::OnPaint) found = "paint";
    if (row.handler == &CRollDlg::OnRoll) found = "roll";
    if (row.handler == &CRollDlg::OnClear) found = "clear";
    if (row.handler == &CRollDlg::OnParamChange) found = "params";
    if (row.handler == &CRollDlg::OnColumnToggle) found = "columns";
    if (found.empty()) found = "?";
  }
  return found;
}

// Every control of the template, by what it is: the value and sign buttons and the writable
// edits recompute the parameters, the check boxes apply the column rules, the roll and clear
// buttons run their handlers, and frames, captions, the two text boxes and Exit run nothing.
TEST(RoutingTable, RoutesEachControlByWhatItIs) {
  for (const tk::ControlTemplate& row : kRollDialog.controls) {
    if (row.id < 0) continue;
    std::string clicked;
    if (row.kind == tk::ControlKind::RadioButton) clicked = "params";
    if (row.kind == tk::ControlKind::CheckBox) clicked = "columns";
    if (row.id == IDC_ROLL) clicked = "roll";
    if (row.id == IDC_CLEAR) clicked = "clear";
    const bool writable = row.kind == tk::ControlKind::Edit && !(row.style & tk::kReadOnly);
    EXPECT_EQ(RoutedTo(tk::Event::Clicked, row.id), clicked) << row.name;
    EXPECT_EQ(RoutedTo(tk::Event::Changed, row.id), writable ? "params" : "") << row.name;
    EXPECT_EQ(RoutedTo(tk::Event::Command, row.id), "") << row.name;
  }
  EXPECT_EQ(RoutedTo(tk::Event::Paint, 0), "paint");
  EXPECT_EQ(RoutedTo(tk::Event::QueryDragIcon, 0), "drag icon");
}

}  // namespace

namespace {

// The panel's keyboard as every realisation keeps it, walked on a window in memory: one stop
// per column at its choice, no frame, the focus first on the chosen size.
TEST(RollDlgKeys, TheStartUpPanelHasThirteenStopsAndTheArrowsChooseInAColumn) {
  OpenPanel panel;
  MemorySite& site = panel.site();
  std::vector<int> walk;
  site.script = [&](MemorySite& s) {
    walk.push_back(s.focused());
    for (int i = 0; i < 13; ++i) {
      s.PressTab(true);
      walk.push_back(s.focused());
    }
    s.PressTab(false);  // back to Clear, then to the count column and Down to "2"
    for (int i = 0; i < 11; ++i) s.PressTab(false);
    s.PressArrow(true);
    s.EndModal(tk::IDCANCEL);
  };
  site.RunModal();
  // "6" of the size column, "1" of the count column, the parameters, the results, Roll 'em,
  // Exit, the two multiplier boxes, the four Enable boxes and Clear; then round to "6".
  EXPECT_EQ(walk, (std::vector<int>{4, 26, 43, 45, 46, 47, 48, 49, 64, 65, 66, 67, 74, 4}));
  EXPECT_EQ(site.focused(), 27);
  EXPECT_TRUE(site.Item(IDC_COUNT_FIRST + 1).Checked()) << "Down chose \"2\"";
  EXPECT_EQ(site.Item(IDC_PARAMS).Text(), "roll 2  6-sided dice \r\r\n     +0/die      +0/roll ");
}

}  // namespace
