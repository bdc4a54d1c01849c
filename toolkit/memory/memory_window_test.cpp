#include "toolkit/memory/memory_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "toolkit/control_contract_test_util.h"
#include "toolkit/icon.h"
#include "toolkit/tab_order.h"

namespace {

using tk::ControlKind;
using tk::Event;
using tk::memory::MemorySite;

// Two radio groups (x/y inside a frame, p/q), a check box, a push button, a digits-only edit,
// a free edit, a read-only edit and a label.
enum : int { kFrame = 1, kX = 2, kY = 3, kP = 4, kQ = 5, kCheck = 6, kPush = 7 };
enum : int { kDigits = 8, kFree = 9, kReadOnly = 10, kLabel = 11 };

constexpr tk::DlgRect kR{0, 0, 20, 10};
// A row with kGroup starts a group that runs up to the next such row: x and y belong with the
// frame, p opens the second group and the check box ends it. Moving a row or dropping its kGroup
// changes which radio buttons clear each other.
const tk::ControlTemplate kRows[] = {
    {kFrame, "", ControlKind::GroupBox, "Frame", kR, tk::kGroup | tk::kTabStop, 0, 0},
    {kX, "", ControlKind::RadioButton, "x", kR, tk::kTabStop, 0, 0},
    {kY, "", ControlKind::RadioButton, "y", kR, tk::kTabStop, 0, 0},
    {kP, "", ControlKind::RadioButton, "p", kR, tk::kGroup | tk::kTabStop, 0, 0},
    {kQ, "", ControlKind::RadioButton, "q", kR, tk::kTabStop, 0, 0},
    {kCheck, "", ControlKind::CheckBox, "Enable", kR, tk::kGroup | tk::kTabStop, 0, 0},
    {kPush, "", ControlKind::PushButton, "&Go", kR, tk::kTabStop, 0, 0},
    {kDigits, "", ControlKind::Edit, "", kR, tk::kNumber | tk::kTabStop, 0, 0},
    {kFree, "", ControlKind::Edit, "", kR, tk::kTabStop, 0, 0},
    {kReadOnly, "", ControlKind::Edit, "", kR, tk::kReadOnly | tk::kMultiLine, 0, 0},
    {kLabel, "", ControlKind::Static, "E\nn", kR, tk::kGroup, 0, 0},
};
const tk::DialogTemplate kDialog{7, {0, 0, 150, 60}, 0, "Tahoma", 8, "Actions", kRows};

const tk::IconResource kIconGroup{128, {}};

// Notes every event that reaches it and handles all of them, so no default runs.
class RecordingDlg : public tk::CDialog {
 public:
  RecordingDlg() : CDialog(kDialog, nullptr) {}
  std::string log;

 protected:
  // The name is picked by the event's enumerator value, so kNames must keep the order of Event:
  // Clicked is 0, and a click on x adds "clicked:2;". Returning true for a cancel command also
  // keeps the window from ending, which the window command test relies on.
  bool OnEvent(Event event, int id, tk::HICON* icon) override {
    static const char* const kNames[] = {"clicked", "changed", "command", "paint", "query"};
    log += std::string(kNames[static_cast<int>(event)]) + ":" + std::to_string(id) + ";";
    if (event == Event::QueryDragIcon && icon) *icon = &kIconGroup;
    return true;
  }
};

class Actions : public ::testing::Test {
 protected:
  void SetUp() override { dlg.Attach(site); }
  std::string Text(int id) { return site.Item(id).Text(); }
  bool Checked(int id) { return site.Item(id).Checked(); }

  // Declared before the site, whose constructor takes it, and so destroyed after it.
  RecordingDlg dlg;
  MemorySite site{kDialog, dlg};
};

TEST_F(Actions, ControlsStartAsTheTemplateCreatesThem) {
  struct Case {
    int id;
    const char* text;
  } cases[] = {
      {kFrame, "Frame"}, {kX, "x"},   {kCheck, "Enable"}, {kPush, "&Go"},
      {kDigits, ""},     {kFree, ""}, {kReadOnly, ""},    {kLabel, "E\nn"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(c.id), c.text) << c.id;
    EXPECT_FALSE(Checked(c.id)) << c.id;
    EXPECT_TRUE(site.Item(c.id).Visible()) << c.id;
    EXPECT_TRUE(site.Item(c.id).Enabled()) << c.id;
    // Captions that come from the template do not count as text writes.
    EXPECT_EQ(site.Item(c.id).text_writes(), 0) << c.id;
  }
  EXPECT_EQ(dlg.log, "");
  EXPECT_EQ(site.ClientSize().width, 150);
  EXPECT_EQ(site.ClientSize().height, 60);
}

TEST_F(Actions, TypingIsFilteredByTheEditsStyleWithOneReportPerAcceptedKey) {
  struct Case {
    int id;
    const char* keys;
    const char* text;
    const char* log;
  } cases[] = {
      {kDigits, "1a2-3 +", "123", "changed:8;changed:8;changed:8;"},
      {kDigits, "x.,", "", ""},
      {kFree, "a-1 ", "a-1 ", "changed:9;changed:9;changed:9;changed:9;"},
      {kReadOnly, "abc12", "", ""},
  };
  // Each case has its own dialog and window, so text and log start empty. For "1a2-3 +" only the
  // three digits are accepted, which gives three reports.
  for (const Case& c : cases) {
    RecordingDlg d;
    MemorySite s(kDialog, d);
    d.Attach(s);
    s.Type(c.id, c.keys);
    EXPECT_EQ(s.Item(c.id).Text(), c.text) << c.keys;
    EXPECT_EQ(d.log, c.log) << c.keys;
  }
}

TEST_F(Actions, KeysGoInAndOutAtTheCaret) {
  site.Type(kDigits, "15");
  // With the caret between 1 and 5, the typed 2 lands there and the caret steps past it, from 1 to
  // 2. The backspace then removes that same 2.
  site.PlaceCaret(kDigits, 1);
  site.TypeKey(kDigits, '2');
  EXPECT_EQ(Text(kDigits), "125");
  EXPECT_EQ(site.Item(kDigits).caret(), 2u);

  site.Backspace(kDigits);
  EXPECT_EQ(Text(kDigits), "15");
  EXPECT_EQ(site.Item(kDigits).caret(), 1u);

  // From here the log shows that a backspace at the start and caret moves report nothing.
  dlg.log.clear();
  site.PlaceCaret(kDigits, 0);
  site.Backspace(kDigits);  // nothing before the caret
  EXPECT_EQ(Text(kDigits), "15");
  site.PlaceCaret(kDigits, 99);
  EXPECT_EQ(site.Item(kDigits).caret(), 2u) << "the caret stays inside the text";
  EXPECT_EQ(dlg.log, "");

  site.ClearEdit(kDigits);
  site.ClearEdit(kDigits);  // already empty: no change, no report
  EXPECT_EQ(Text(kDigits), "");
  EXPECT_EQ(site.Item(kDigits).caret(), 0u);
  EXPECT_EQ(dlg.log, "changed:8;");
}

TEST_F(Actions, APasteGoesInAtTheCaretWithOneReportOrIsRefusedWhole) {
  site.Type(kFree, "12");
  site.Type(kDigits, "12");
  site.PlaceCaret(kFree, 1);
  site.PlaceCaret(kDigits, 1);
  dlg.log.clear();
  site.Paste(kFree, "-7x\r\r\n");
  EXPECT_EQ(Text(kFree), "1-7x\r\r\n2");
  EXPECT_EQ(site.Item(kFree).caret(), 7u);
  site.Paste(kDigits, "-7");                                  // a number edit takes digits only
  site.Paste(kDigits, std::string(tk::kEditHolds - 1, '0'));  // would not fit whole
  EXPECT_EQ(Text(kDigits), "12");
  site.Paste(kDigits, "70");
  EXPECT_EQ(Text(kDigits), "1702");
  site.Paste(kDigits, "");  // nothing pasted, nothing changed
  site.Paste(kReadOnly, "abc");
  EXPECT_EQ(Text(kReadOnly), "");
  EXPECT_EQ(dlg.log, "changed:9;changed:8;");
}

// Another program's message puts any text into an edit, a hidden number edit too (the rest of
// its rules are the contract's); a label takes none.
TEST_F(Actions, AnotherProgramsTextGoesInWholeWithOneReport) {
  site.Item(kDigits).SetVisible(false);
  site.SendText(kDigits, "-5");
  site.SendText(kLabel, "x");  // not an edit: nothing
  EXPECT_EQ(Text(kDigits), "-5");
  EXPECT_EQ(Text(kLabel), "E\nn");
  EXPECT_EQ(dlg.log, "changed:8;");
}

TEST_F(Actions, ARadioClickMovesTheCheckWithinItsGroupOnly) {
  site.Click(kX);
  site.Click(kQ);
  EXPECT_TRUE(Checked(kX));
  EXPECT_FALSE(Checked(kY));
  EXPECT_TRUE(Checked(kQ));
  site.Click(kY);
  EXPECT_FALSE(Checked(kX));
  EXPECT_TRUE(Checked(kY));
  // The click on y cleared x, but q lies beyond the row that starts the second group.
  EXPECT_TRUE(Checked(kQ)) << "the other group keeps its selection";
  site.Click(kY);  // already selected: stays selected, still reported
  EXPECT_TRUE(Checked(kY));
  EXPECT_EQ(dlg.log, "clicked:2;clicked:5;clicked:3;clicked:3;");
}

TEST_F(Actions, ChecksTogglePushButtonsReportFramesLabelsAndEditsDoNot) {
  site.Click(kCheck);
  EXPECT_TRUE(Checked(kCheck));
  site.Click(kCheck);
  EXPECT_FALSE(Checked(kCheck));
  site.Click(kPush);
  site.Click(kFrame);
  site.Click(kLabel);
  site.Click(kFree);
  site.Click(999);  // no such control
  EXPECT_FALSE(Checked(kPush));
  EXPECT_EQ(dlg.log, "clicked:6;clicked:6;clicked:7;");
}

TEST_F(Actions, HiddenOrDisabledControlsIgnoreTheUser) {
  struct Action {
    const char* what;
    int id;
    std::function<void(MemorySite&)> act;
  } actions[] = {
      {"click radio", kY, [](MemorySite& s) { s.Click(kY); }},
      {"click check", kCheck, [](MemorySite& s) { s.Click(kCheck); }},
      {"click push", kPush, [](MemorySite& s) { s.Click(kPush); }},
      {"type", kDigits, [](MemorySite& s) { s.Type(kDigits, "7"); }},
      {"backspace", kDigits, [](MemorySite& s) { s.Backspace(kDigits); }},
      {"clear", kDigits, [](MemorySite& s) { s.ClearEdit(kDigits); }},
      {"paste", kFree, [](MemorySite& s) { s.Paste(kFree, "z"); }},
      {"caret", kFree, [](MemorySite& s) { s.PlaceCaret(kFree, 0); }},
  };
  // Every action runs once against a hidden control and once against a disabled one, each time in
  // a fresh window.
  for (bool hide : {true, false}) {
    for (const Action& a : actions) {
      RecordingDlg d;
      MemorySite s(kDialog, d);
      d.Attach(s);
      // The starting state makes a leak visible: with x checked, a click reaching y would move the
      // check, and with the caret at 2 after "ab", a caret move to 0 would show.
      s.Click(kX);
      s.Type(kDigits, "5");
      s.Type(kFree, "ab");
      // Drops the reports of the preparation, so whatever is logged later comes from the action
      // itself.
      d.log.clear();
      if (hide) {
        s.Item(a.id).SetVisible(false);
      } else {
        s.Item(a.id).SetEnabled(false);
      }
      a.act(s);
      const std::string what = std::string(a.what) + (hide ? " hidden" : " disabled");
      EXPECT_EQ(d.log, "") << what;
      EXPECT_TRUE(s.Item(kX).Checked()) << what;
      EXPECT_FALSE(s.Item(kY).Checked()) << what;
      EXPECT_FALSE(s.Item(kCheck).Checked()) << what;
      EXPECT_EQ(s.Item(kDigits).Text(), "5") << what;
      EXPECT_EQ(s.Item(kFree).Text(), "ab") << what;
      EXPECT_EQ(s.Item(kFree).caret(), 2u) << what;
    }
  }
}

// What the program writes behaves as the contract says: typing goes on after a text the
// program wrote, only radio buttons and check boxes keep a check, and checking one radio button
// clears the rest of its group, and only of its group.
TEST_F(Actions, ProgramWritesBehaveAsOnTheRealControls) {
  site.Item(kDigits).SetText("42");
  // The 7 lands after 42 without placing the caret, so a program write must leave the caret at the
  // end of the new text.
  site.TypeKey(kDigits, '7');
  EXPECT_EQ(Text(kDigits), "427");
  site.Item(kPush).SetChecked(true);
  site.Item(kLabel).SetChecked(true);
  EXPECT_FALSE(Checked(kPush));
  EXPECT_FALSE(Checked(kLabel));
  site.Item(kX).SetChecked(true);
  site.Item(kQ).SetChecked(true);
  site.Item(kY).SetChecked(true);
  EXPECT_FALSE(Checked(kX));
  EXPECT_TRUE(Checked(kY));
  EXPECT_TRUE(Checked(kQ));
  // A group may be left with no button checked: y goes off and x stays off.
  site.Item(kY).SetChecked(false);
  EXPECT_FALSE(Checked(kY));
  EXPECT_FALSE(Checked(kX)) << "clearing one checks no other";
}

TEST_F(Actions, WindowCommandsAndPaintingReachTheDialog) {
  site.PressEscape();
  site.CloseWindow();
  site.PressF1();
  site.Paint();
  // Escape and the close button both arrive as IDCANCEL, which is 2, and F1 as ID_HELP.
  EXPECT_EQ(dlg.log, "command:2;command:2;command:57670;paint:0;");

  dlg.log.clear();
  site.SetMinimized(true);
  EXPECT_TRUE(site.IsIconic());
  site.SetMinimized(true);  // already minimised: nothing new to paint
  site.SetMinimized(false);
  EXPECT_FALSE(site.IsIconic());
  // One paint for minimising and one for restoring; the repeated call adds none.
  EXPECT_EQ(dlg.log, "paint:0;paint:0;");

  dlg.log.clear();
  // The pointer returned is the one OnEvent wrote through its icon argument.
  EXPECT_EQ(site.QueryDragIcon(), &kIconGroup);
  EXPECT_EQ(dlg.log, "query:0;");
  EXPECT_FALSE(site.ended()) << "the dialog handled the cancel commands itself";
}

TEST_F(Actions, TheWindowKeepsItsIconsAndSize) {
  const tk::IconResource small{129, {}};
  site.SetIcon(&kIconGroup, tk::ICON_BIG);
  site.SetIcon(&small, tk::ICON_SMALL);
  EXPECT_EQ(site.icon(tk::ICON_BIG), &kIconGroup);
  EXPECT_EQ(site.icon(tk::ICON_SMALL), &small);
  site.SetClientSize({36, 31});
  EXPECT_EQ(site.ClientSize().width, 36);
  EXPECT_EQ(site.ClientSize().height, 31);
  EXPECT_EQ(site.SystemIconSize().width, 32);
}

TEST_F(Actions, AnEndedWindowTakesNoInput) {
  // No modal loop has run here; the end mark alone must stop input, painting and minimising.
  site.EndModal(4);
  site.Click(kX);
  site.Click(kCheck);
  site.Type(kFree, "a");
  site.Paste(kFree, "b");
  site.SendText(kFree, "c");
  site.PressEscape();
  site.Paint();
  site.SetMinimized(true);
  // The query never reaches the dialog, so no icon comes back.
  EXPECT_EQ(site.QueryDragIcon(), nullptr);
  EXPECT_EQ(dlg.log, "");
  EXPECT_FALSE(Checked(kX));
  EXPECT_FALSE(Checked(kCheck));
  EXPECT_EQ(Text(kFree), "");
  EXPECT_FALSE(site.IsIconic());
  EXPECT_EQ(site.end_code(), 4);
}

TEST_F(Actions, LookingUpAMissingControlIsReportedNotUndefined) {
  EXPECT_EQ(site.Find(999), nullptr);
  EXPECT_EQ(site.Find(kLabel), &site.Item(kLabel));
  // Written as try and catch because the message is checked as well as the exception type.
  try {
    site.Item(999);
    ADD_FAILURE() << "Item(999) returned";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "the dialog has no control with id 999");
  }
  // At takes a position in the template and Item takes a control id: position 0 is the frame,
  // whose id is 1, and the row count is the first position out of range.
  EXPECT_THROW(site.At(std::size(kRows)), std::out_of_range);
  EXPECT_EQ(&site.At(0), &site.Item(kFrame));
}

}  // namespace

namespace {

// A person's hands on a memory window: its own simulated actions, the caret at the end.
class MemoryUser : public tk::testing::UserActions {
 public:
  // No assistive tool reaches memory; another program's text does, by SendText.
  bool Offers(tk::testing::Path path) const override {
    return path == tk::testing::Path::kOtherProgramText;
  }
  void OtherProgramSetsText(tk::DialogSite& site, int id, std::string_view text) override {
    Memory(site).SendText(id, text);
  }
  void Click(tk::DialogSite& site, int id) override { Memory(site).Click(id); }
  void Type(tk::DialogSite& site, int id, std::string_view keys) override {
    ToEnd(site, id);
    Memory(site).Type(id, keys);
  }
  void Paste(tk::DialogSite& site, int id, std::string_view text) override {
    ToEnd(site, id);
    Memory(site).Paste(id, text);
  }
  void WhileRunning(tk::DialogSite& site, std::function<void()> step) override {
    Memory(site).script = [step](MemorySite&) { step(); };
  }

 private:
  // The cast is not checked at run time, so this user may only be given sites that really are
  // MemorySite objects.
  static MemorySite& Memory(tk::DialogSite& site) { return static_cast<MemorySite&>(site); }
  static void ToEnd(tk::DialogSite& site, int id) {
    Memory(site).PlaceCaret(id, Memory(site).Item(id).Text().size());
  }
};

TEST(SiteContract, MemoryRealisationKeepsIt) {
  tk::memory::MemoryPlatform platform;
  MemoryUser user;
  tk::testing::ExpectSiteContract(platform, user);
}

// The keys of the keyboard model on a memory window; the focus there is an index, so its mark
// is that a control which can show one holds it.
class MemoryKeys : public tk::testing::keyboard::KeyboardUser {
 public:
  void Press(tk::DialogSite& site, tk::testing::keyboard::Key key) override {
    using Key = tk::testing::keyboard::Key;
    auto& memory = static_cast<MemorySite&>(site);
    if (key == Key::Tab || key == Key::ShiftTab)
      memory.PressTab(key == Key::Tab);
    else
      memory.PressArrow(key == Key::Down || key == Key::Right);
  }
  int Focused(tk::DialogSite& site) override { return static_cast<MemorySite&>(site).focused(); }
  bool ShowsFocusMark(tk::DialogSite& site) override {
    const int at = Focused(site);
    return at >= 0 && tk::TakesFocus(site.Template().controls[static_cast<size_t>(at)]);
  }
  void WhileRunning(tk::DialogSite& site, std::function<void()> step) override {
    static_cast<MemorySite&>(site).script = [step](MemorySite&) { step(); };
  }
};

TEST(SiteContract, MemoryRealisationKeepsTheKeyboardModel) {
  tk::memory::MemoryPlatform platform;
  MemoryKeys keys;
  tk::testing::keyboard::ExpectKeyboardModel(platform, keys);
}

}  // namespace
