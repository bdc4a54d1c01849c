/*
 * Drives CDialog against windows held in memory, so exchange, routing and the modal run are
 * checked without a real screen. TestDlg has an exchange table and a routing table whose handlers
 * append to a log, while BareDlg has neither and shows the defaults. The Attached fixture calls
 * Attach directly, and the Modal fixture installs a memory platform and goes through DoModal. User
 * actions are simulated on the site, which reports them to the dialog, and the tests then compare
 * fields, control state, write counts and the log.
 */
#include "toolkit/cdialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/cwinapp.h"
#include "toolkit/icon.h"
#include "toolkit/memory/memory_window.h"

namespace {

using tk::ControlKind;
using tk::Event;
using tk::memory::MemoryPlatform;
using tk::memory::MemorySite;

// A small dialog: a digits-only edit, a read-only text box, a frame, a radio group a/b/c with
// the push button "Go" between b and c, a check box, Exit, an "End" button and a label.
enum : int { kEdit = 10, kBox = 11, kFrame = 20, kA = 21, kB = 22, kGo = 23, kC = 24 };
enum : int { kOn = 30, kEnd = 31, kLabel = 40 };

constexpr tk::DlgRect kR{0, 0, 20, 10};
// Row order matters here: the group is looked up by the position of kA's row, and radio indexes
// follow the order of the radio rows, giving a 0, b 1 and c 2 although "Go" sits between b and c.
const tk::ControlTemplate kRows[] = {
    {kEdit, "IDC_EDIT", ControlKind::Edit, "", kR, tk::kTabStop | tk::kNumber | tk::kBorder, 0, 0},
    {kBox, "IDC_BOX", ControlKind::Edit, "", kR, tk::kReadOnly | tk::kMultiLine, 0, 0},
    {kFrame, "IDC_FRAME", ControlKind::GroupBox, "Pick", kR, tk::kGroup | tk::kTabStop, 0, 0},
    {kA, "IDC_A", ControlKind::RadioButton, "a", kR, tk::kGroup | tk::kTabStop, 0, 0},
    {kB, "IDC_B", ControlKind::RadioButton, "b", kR, tk::kTabStop, 0, 0},
    {kGo, "IDC_GO", ControlKind::PushButton, "Go", kR, tk::kTabStop, 0, 0},
    {kC, "IDC_C", ControlKind::RadioButton, "c", kR, tk::kTabStop, 0, 0},
    {kOn, "IDC_ON", ControlKind::CheckBox, "On", kR, tk::kGroup | tk::kTabStop, 0, 0},
    {tk::IDCANCEL, "IDCANCEL", ControlKind::PushButton, "E&xit", kR, tk::kTabStop, 0, 0},
    {kEnd, "IDC_END", ControlKind::PushButton, "End", kR, tk::kTabStop, 0, 0},
    {kLabel, "IDC_LABEL", ControlKind::Static, "label", kR, tk::kGroup, 0, 0},
};
const tk::DialogTemplate kDialog{500, {0, 0, 120, 90}, 0, "Tahoma", 8, "Small", kRows};

const tk::IconResource kIconGroup{128, {}};

// The small dialog with an exchange table and a routing table. Handlers note what they saw.
class TestDlg : public tk::CDialog {
 public:
  TestDlg() : CDialog(kDialog, nullptr) {}

  tk::CString edit = "1";
  tk::CString box;
  int pick = 0;
  int on = 0;

  std::string log;
  int raises = 0;       // exchanges left that report an edit change and a click from inside
  int end_in_init = 0;  // nonzero: end the dialog with it during initialisation
  // One entry for each run of DoDataExchange, holding the value of exchanging() at its start.
  std::vector<bool> exchanging_seen;

  // Pulls, notes the edit, caps it at two digits with "250" and pushes, as a limit check does.
  void OnChange() {
    UpdateData(tk::TRUE);
    log += "change:" + edit + ";";
    if (edit.size() > 2) edit = "250";
    // With "300" typed this writes "250", which makes the edit report a change again. Dispatch
    // drops that report; otherwise this handler would be entered again from its own push.
    UpdateData(tk::FALSE);
  }
  void OnPick() { log += "pick;"; }
  void OnToggle() { log += "toggle;"; }
  void OnEnd() { EndDialog(7); }
  void OnPaint() { log += "paint;"; }
  tk::HICON OnQueryDragIcon() { return &kIconGroup; }

  static const tk::MessageEntry<TestDlg> kMap[];

 protected:
  void DoDataExchange(tk::CDataExchange* pDX) override {
    exchanging_seen.push_back(exchanging());
    // Read before the count goes down, so both Dispatch calls below belong to the same run.
    const bool raise = raises > 0;
    if (raise) --raises;
    tk::DDX_Text(pDX, kEdit, edit);
    if (raise) Dispatch(Event::Changed, kEdit);
    tk::DDX_Text(pDX, kBox, box);
    tk::DDX_Radio(pDX, kA, pick);
    if (raise) Dispatch(Event::Clicked, kA);
    tk::DDX_Check(pDX, kOn, on);
  }
  tk::BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // The base call has already pushed the fields, and the site is attached, so the end code
    // reaches it before RunModal is called.
    if (end_in_init) EndDialog(end_in_init);
    return tk::TRUE;
  }
  bool OnEvent(Event event, int id, tk::HICON* icon) override;
};

// The row from kA to kC serves the radio buttons with one handler. The drag icon handler sits in a
// slot of its own because it returns an icon instead of nothing.
const tk::MessageEntry<TestDlg> TestDlg::kMap[] = {
    {Event::Paint, 0, 0, &TestDlg::OnPaint},
    {Event::QueryDragIcon, 0, 0, nullptr, &TestDlg::OnQueryDragIcon},
    {Event::Changed, kEdit, kEdit, &TestDlg::OnChange},
    {Event::Clicked, kA, kC, &TestDlg::OnPick},
    {Event::Clicked, kOn, kOn, &TestDlg::OnToggle},
    {Event::Clicked, kEnd, kEnd, &TestDlg::OnEnd},
};

// A true result makes Dispatch skip its defaults, so a routed paint does not also run
// DefaultPaint.
bool TestDlg::OnEvent(Event event, int id, tk::HICON* icon) {
  return tk::RouteThrough<TestDlg>(kMap, *this, event, id, icon);
}

// A dialog with no exchange table and no routing table: every event takes the defaults.
class BareDlg : public tk::CDialog {
 public:
  BareDlg() : CDialog(kDialog, nullptr) {}
};

// An application whose help command is counted.
class HelpApp : public tk::CWinApp {
 public:
  void OnHelp() override { ++helps; }
  int helps = 0;
};

// The small dialog attached to a window in memory, initialised as DoModal does.
class Attached : public ::testing::Test {
 protected:
  void SetUp() override { dlg.Attach(site); }
  tk::memory::MemoryControl& Item(int id) { return site.Item(id); }
  bool Checked(int id) { return site.Item(id).Checked(); }

  // Declared before the site, which is constructed with a reference to it.
  TestDlg dlg;
  MemorySite site{kDialog, dlg};
};

TEST_F(Attached, APushWritesATextOnlyWhenItDiffers) {
  // The initial push wrote "1" into the empty edit and left the equally empty box alone.
  EXPECT_EQ(Item(kEdit).Text(), "1");
  EXPECT_EQ(Item(kEdit).text_writes(), 1);
  EXPECT_EQ(Item(kBox).text_writes(), 0);

  // Position 0 differs from the end of "1", so a caret still at 0 shows that the edit was left
  // alone.
  site.PlaceCaret(kEdit, 0);
  dlg.UpdateData(tk::FALSE);
  EXPECT_EQ(Item(kEdit).text_writes(), 1);
  EXPECT_EQ(Item(kEdit).caret(), 0u) << "an equal text keeps the caret where the user put it";

  dlg.edit = "12";
  dlg.UpdateData(tk::FALSE);
  EXPECT_EQ(Item(kEdit).Text(), "12");
  EXPECT_EQ(Item(kEdit).text_writes(), 2);
}

// The box text has "\r\r\n", leading blanks and a trailing blank, so trimming or line-break
// conversion on the way would show up as a difference.
TEST_F(Attached, APullCopiesWholeTextsAndAPushBackRewritesNothing) {
  dlg.box = "roll 1\r\r\n  +0/die ";
  dlg.UpdateData(tk::FALSE);
  // Typing appends to the pushed "1", giving "15". The fields are cleared afterwards so that the
  // pull has to fill them again.
  site.Type(kEdit, "5");
  dlg.box.clear();
  dlg.edit.clear();
  dlg.UpdateData(tk::TRUE);
  EXPECT_EQ(dlg.box, "roll 1\r\r\n  +0/die ");
  EXPECT_EQ(dlg.edit, "15");

  // Counts are taken after the pull and compared with themselves, because the pushes above have
  // already added writes.
  const int edit_writes = Item(kEdit).text_writes();
  const int box_writes = Item(kBox).text_writes();
  dlg.UpdateData(tk::FALSE);
  EXPECT_EQ(Item(kEdit).text_writes(), edit_writes);
  EXPECT_EQ(Item(kBox).text_writes(), box_writes);
}

TEST_F(Attached, ARadioPullCountsOnlyTheRadioButtonsOfTheGroup) {
  // The first push checked a, as pick starts at 0.
  dlg.UpdateData(tk::TRUE);
  EXPECT_EQ(dlg.pick, 0);
  site.Click(kC);  // "Go" lies between b and c and is not counted
  dlg.UpdateData(tk::TRUE);
  EXPECT_EQ(dlg.pick, 2);
  site.Click(kB);
  dlg.UpdateData(tk::TRUE);
  EXPECT_EQ(dlg.pick, 1);
}

TEST_F(Attached, ARadioPushChecksExactlyTheButtonAtTheIndex) {
  struct Case {
    int pick;
    bool a, b, c;
    int pulled;
  } cases[] = {
      {0, true, false, false, 0},
      {1, false, true, false, 1},
      {2, false, false, true, 2},
      // An index outside the group clears every button; the pull then finds none checked.
      {-1, false, false, false, -1},
      {3, false, false, false, -1},
  };
  for (const Case& c : cases) {
    // Ending on a gives each case the same starting selection, whatever the previous case left
    // checked.
    site.Click(kC);
    site.Click(kA);  // the user's own selection, which the push overrides
    dlg.pick = c.pick;
    dlg.UpdateData(tk::FALSE);
    EXPECT_EQ(Checked(kA), c.a) << c.pick;
    EXPECT_EQ(Checked(kB), c.b) << c.pick;
    EXPECT_EQ(Checked(kC), c.c) << c.pick;
    EXPECT_FALSE(Checked(kGo)) << c.pick;
    // No button has index 99, so a pull that failed to write the field would be noticed.
    dlg.pick = 99;
    dlg.UpdateData(tk::TRUE);
    EXPECT_EQ(dlg.pick, c.pulled) << c.pick;
  }
}

TEST_F(Attached, ACheckExchangesZeroOrOne) {
  // The box starts clear because on is 0 in the first push, so one click checks it and the next
  // clears it.
  site.Click(kOn);
  dlg.UpdateData(tk::TRUE);
  EXPECT_EQ(dlg.on, 1);
  site.Click(kOn);
  dlg.UpdateData(tk::TRUE);
  EXPECT_EQ(dlg.on, 0);

  dlg.on = 1;
  dlg.UpdateData(tk::FALSE);
  EXPECT_TRUE(Checked(kOn));
  dlg.on = 0;
  dlg.UpdateData(tk::FALSE);
  EXPECT_FALSE(Checked(kOn));
}

TEST_F(Attached, HiddenAndDisabledControlsKeepTheirStateAndStillExchange) {
  dlg.GetDlgItem(kEdit)->ShowWindow(tk::SW_HIDE);
  for (int id : {kA, kB, kC}) dlg.GetDlgItem(id)->EnableWindow(tk::FALSE);
  dlg.GetDlgItem(kOn)->ShowWindow(tk::SW_HIDE);
  dlg.GetDlgItem(kOn)->EnableWindow(tk::FALSE);

  // These values differ from the initial "1", 0 and 0, and the fields are reset between push and
  // pull. The final values can therefore come only from the hidden or disabled controls.
  dlg.edit = "77";
  dlg.pick = 2;
  dlg.on = 1;
  dlg.UpdateData(tk::FALSE);
  dlg.edit.clear();
  dlg.pick = 0;
  dlg.on = 0;
  dlg.UpdateData(tk::TRUE);
  EXPECT_EQ(dlg.edit, "77");
  EXPECT_EQ(dlg.pick, 2);
  EXPECT_EQ(dlg.on, 1);

  tk::CString text;
  dlg.GetDlgItem(kEdit)->GetWindowText(text);
  EXPECT_EQ(text, "77") << "a hidden control's text is still readable";
  EXPECT_FALSE(Item(kEdit).Visible());
  EXPECT_FALSE(Item(kC).Enabled());
}

// The two calls answer in opposite senses: ShowWindow returns TRUE when the control was visible,
// EnableWindow returns TRUE when it was disabled.
TEST_F(Attached, ShowAndEnableAnswerThePreviousState) {
  tk::CWnd* edit = dlg.GetDlgItem(kEdit);
  EXPECT_EQ(edit->ShowWindow(tk::SW_HIDE), tk::TRUE);  // was visible
  EXPECT_EQ(edit->ShowWindow(tk::SW_HIDE), tk::FALSE);
  EXPECT_EQ(edit->ShowWindow(tk::SW_SHOW), tk::FALSE);
  EXPECT_EQ(edit->EnableWindow(tk::FALSE), tk::FALSE);  // was not disabled
  EXPECT_EQ(edit->EnableWindow(tk::TRUE), tk::TRUE);
  EXPECT_TRUE(Item(kEdit).Visible());
  EXPECT_TRUE(Item(kEdit).Enabled());
  EXPECT_EQ(dlg.GetDlgItem(999), nullptr);
  EXPECT_EQ(dlg.GetDlgItem(-1), nullptr) << "the template has no control without an id";
}

// Two exchanges of the same edit: the one the table runs last wins a push.
class TwoBindingsDlg : public tk::CDialog {
 public:
  // The flag puts the binding of `first` last in the table, which is what makes it win.
  explicit TwoBindingsDlg(bool first_wins) : CDialog(kDialog, nullptr), first_last_(first_wins) {}
  tk::CString first = "first";
  tk::CString second = "second";

 protected:
  void DoDataExchange(tk::CDataExchange* pDX) override {
    if (first_last_) {
      tk::DDX_Text(pDX, kEdit, second);
      tk::DDX_Text(pDX, kEdit, first);
    } else {
      tk::DDX_Text(pDX, kEdit, first);
      tk::DDX_Text(pDX, kEdit, second);
    }
  }

 private:
  bool first_last_;
};

TEST(Exchange, RunsInTheOrderOfTheDialogsTable) {
  for (bool first_last : {false, true}) {
    TwoBindingsDlg dlg(first_last);
    MemorySite site(kDialog, dlg);
    dlg.Attach(site);
    EXPECT_EQ(site.Item(kEdit).Text(), first_last ? "first" : "second");
    // Both bindings write in either order: the first finds an empty edit, and the second finds the
    // other binding's text, which differs from its own.
    EXPECT_EQ(site.Item(kEdit).text_writes(), 2);
  }
}

TEST_F(Attached, ChangeReportsRaisedByAPushReachNoHandler) {
  // The initial push wrote "1" into the edit; its change report was dropped.
  EXPECT_EQ(dlg.log, "");
  dlg.edit = "9";
  dlg.pick = 2;
  dlg.on = 1;
  dlg.UpdateData(tk::FALSE);
  EXPECT_EQ(Item(kEdit).Text(), "9");
  EXPECT_EQ(dlg.log, "") << "no report of the push is held back for later either";

  // The same kinds of change made by the user are routed.
  site.Type(kEdit, "5");
  site.Click(kA);
  site.Click(kOn);
  // The 5 lands behind the pushed "9", so the handler pulls "95". Each user action leaves exactly
  // one entry.
  EXPECT_EQ(dlg.log, "change:95;pick;toggle;");
}

TEST_F(Attached, NotificationsRaisedDuringAPullOrAPushAreDropped) {
  // One for the pull and one for the push. Each run raises an edit change and a radio click, so
  // four events must vanish.
  dlg.raises = 2;
  // Removes the entry left by the initial push, so that just the two runs below are compared.
  dlg.exchanging_seen.clear();
  dlg.UpdateData(tk::TRUE);
  dlg.UpdateData(tk::FALSE);
  EXPECT_EQ(dlg.log, "");
  EXPECT_EQ(dlg.exchanging_seen, (std::vector<bool>{true, true}));
  EXPECT_FALSE(dlg.exchanging());

  dlg.Dispatch(Event::Clicked, kA);
  EXPECT_EQ(dlg.log, "pick;") << "outside an exchange the same report is routed";
}

TEST_F(Attached, AHandlerNeverRunsInsideItsOwnPush) {
  // Clearing counts as a user edit and reports once with an empty text, which gives the leading
  // "change:;" in the log.
  site.ClearEdit(kEdit);
  // Reports once per digit, so the handler sees "3", "30" and "300". Only the last is longer than
  // two characters and gets replaced.
  site.Type(kEdit, "300");
  // The third digit's handler pushes "250"; that push's change report is dropped.
  EXPECT_EQ(dlg.log, "change:;change:3;change:30;change:300;");
  EXPECT_EQ(Item(kEdit).Text(), "250");
}

TEST_F(Attached, RoutedPaintAndDragIconRowsRunInsteadOfTheDefaults) {
  site.Paint();
  EXPECT_EQ(dlg.log, "paint;");
  // OnEvent returned true for the paint row, so Dispatch left before its switch and DefaultPaint
  // was not called.
  EXPECT_EQ(site.default_paints(), 0);
  EXPECT_EQ(site.QueryDragIcon(), &kIconGroup);
}

TEST_F(Attached, AMessageBoxIsOwnedByTheDialog) {
  EXPECT_EQ(dlg.MessageBox("Too many\r\r\n", "Oh Oh", tk::MB_OK), tk::IDOK);
  ASSERT_EQ(site.messages().size(), 1u);
  EXPECT_EQ(site.messages()[0].owner, &dlg);
  EXPECT_EQ(site.messages()[0].text, "Too many\r\r\n");
  EXPECT_EQ(site.messages()[0].caption, "Oh Oh");
  EXPECT_EQ(site.messages()[0].type, tk::MB_OK);
}

TEST(DefaultHandling, AnUnroutedCancelEndsTheModalRunWithTwo) {
  struct Case {
    const char* what;
    void (*act)(MemorySite&);
  } cases[] = {
      {"Exit clicked", [](MemorySite& s) { s.Click(tk::IDCANCEL); }},
      {"Esc", [](MemorySite& s) { s.PressEscape(); }},
      {"window closed", [](MemorySite& s) { s.CloseWindow(); }},
  };
  // Every case needs a new dialog and site, since the one before has already ended its run.
  for (const Case& c : cases) {
    BareDlg dlg;
    MemorySite site(kDialog, dlg);
    dlg.Attach(site);
    c.act(site);
    EXPECT_TRUE(site.ended()) << c.what;
    EXPECT_EQ(site.end_code(), tk::IDCANCEL) << c.what;
  }
}

// BareDlg has no row for kEnd, so its click does not end the dialog as it would in TestDlg. The
// Changed event carrying IDCANCEL shows that the id alone does not cancel: Dispatch compares it
// only for Clicked and Command.
TEST(DefaultHandling, OtherUnroutedEventsEndNothing) {
  BareDlg dlg;
  MemorySite site(kDialog, dlg);
  dlg.Attach(site);
  site.Click(kEnd);
  site.Click(kA);
  site.Type(kEdit, "1");
  dlg.Dispatch(Event::Command, 999);
  dlg.Dispatch(Event::Changed, tk::IDCANCEL);
  EXPECT_FALSE(site.ended());
}

TEST(DefaultHandling, AnUnroutedHelpCommandGoesToTheApplication) {
  {
    // The inner scope finishes the run without an application before HelpApp is created below.
    BareDlg dlg;
    MemorySite site(kDialog, dlg);
    dlg.Attach(site);
    site.PressF1();  // no application object: nothing happens
    EXPECT_FALSE(site.ended());
  }
  // Creating the object is enough for AfxGetApp to find it; nothing else registers it here.
  HelpApp app;
  BareDlg dlg;
  MemorySite site(kDialog, dlg);
  dlg.Attach(site);
  site.PressF1();
  dlg.Dispatch(Event::Command, 999);  // a command nobody handles
  // Both commands are forwarded to OnCommand, but only F1 leads to OnHelp, so the count stays at
  // 1.
  EXPECT_EQ(app.helps, 1);
  EXPECT_FALSE(site.ended());
  EXPECT_TRUE(site.messages().empty());
}

TEST(DefaultHandling, PaintingAndTheDragIconFallBackToTheWindow) {
  BareDlg dlg;
  MemorySite site(kDialog, dlg);
  dlg.Attach(site);
  site.Paint();
  EXPECT_EQ(site.default_paints(), 1);
  // Dispatch writes no icon by default, so the query comes back with nothing.
  EXPECT_EQ(site.QueryDragIcon(), nullptr);
}

// Runs DoModal through the memory platform, which is cleared again afterwards.
class Modal : public ::testing::Test {
 protected:
  void SetUp() override { tk::SetCurrentPlatform(&platform); }
  // Clears the global pointer before the fixture's platform is destroyed, so later tests do not
  // reach a dead object.
  void TearDown() override { tk::SetCurrentPlatform(nullptr); }
  MemoryPlatform platform;
};

class FailingPlatform : public tk::Platform {
 public:
  std::unique_ptr<tk::DialogSite> CreateSite(const tk::DialogTemplate&, tk::CDialog&) override {
    return nullptr;
  }
};

TEST_F(Modal, AWindowThatCannotBeMadeGivesMinusOne) {
  FailingPlatform failing;
  for (tk::Platform* p :
       {static_cast<tk::Platform*>(nullptr), static_cast<tk::Platform*>(&failing)}) {
    // Replaces the platform that SetUp installed, first with none and then with one that creates
    // no site. DoModal has a separate early return for each.
    tk::SetCurrentPlatform(p);
    TestDlg dlg;
    EXPECT_EQ(dlg.DoModal(), -1);
    // Both failures return before Attach, so the dialog never held a window.
    EXPECT_EQ(dlg.site(), nullptr);
  }
}

TEST_F(Modal, TheScriptWorksTheInitialisedWindowUntilItEnds) {
  TestDlg dlg;
  std::string seen;
  // The script plays the user during RunModal, after Attach has pushed the fields.
  platform.script = [&](MemorySite& s) {
    EXPECT_EQ(platform.last_site, &s);
    seen = s.Item(kEdit).Text();  // pushed by the initialisation
    s.Click(kC);
    s.Click(tk::IDCANCEL);
    s.Click(kB);  // the window is gone: reaches nothing
    s.Type(kEdit, "4");
  };
  EXPECT_EQ(dlg.DoModal(), tk::IDCANCEL);
  EXPECT_EQ(seen, "1");
  // The click on c is logged, while the click on b and the typed 4 after the cancel add nothing.
  EXPECT_EQ(dlg.log, "pick;");
  EXPECT_EQ(dlg.pick, 0) << "cancel pulls nothing";
  EXPECT_EQ(dlg.site(), nullptr);
  // The template still has this id, but Detach emptied the handles, so the lookup fails on its
  // bounds check.
  EXPECT_EQ(dlg.GetDlgItem(kEdit), nullptr);
  EXPECT_EQ(platform.last_site, nullptr) << "the site is gone with its run";
}

// Covers both ways a run can finish: with a code passed to EndDialog, or with IDCANCEL when no
// script closes the window. A code set during initialisation, here 5, is returned without the
// script ever running.
TEST_F(Modal, ReturnsTheEndCode) {
  struct Case {
    const char* what;
    std::function<void(MemorySite&)> script;
    int end_in_init;
    int code;
    bool script_runs;
  } cases[] = {
      {"no session at all", nullptr, 0, tk::IDCANCEL, false},
      {"a session that never closes the window", [](MemorySite&) {}, 0, tk::IDCANCEL, true},
      {"a handler that ends the dialog", [](MemorySite& s) { s.Click(kEnd); }, 0, 7, true},
      {"ended by its initialisation", [](MemorySite&) {}, 5, 5, false},
  };
  for (const Case& c : cases) {
    bool ran = false;
    // Drops the previous case's script, whose captured `ran` no longer exists. It also leaves the
    // first case with no script at all.
    platform.script = nullptr;
    if (c.script)
      platform.script = [&](MemorySite& s) {
        ran = true;
        c.script(s);
      };
    TestDlg dlg;
    // Set before DoModal because OnInitDialog reads it during Attach.
    dlg.end_in_init = c.end_in_init;
    EXPECT_EQ(dlg.DoModal(), c.code) << c.what;
    EXPECT_EQ(ran, c.script_runs) << c.what;
  }
}

}  // namespace
