// The contract of the window layer (control.h, site.h) that every realisation keeps, as one
// check that each realisation's tests run unchanged on their own platform: which changes
// report, radio siblings, the number edits' paste rule, the end rules, multi-line text and
// read-only edits. What the program sets is checked on the site alone; what a person, an
// assistive tool or another program does is checked through the realisation's own
// UserActions, on every path the platform has (Path).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/cdialog.h"
#include "toolkit/site.h"

namespace tk::testing {

// Edits of each sort, a radio pair, a check box, a push button and a label.
enum : int {
  kLineEdit = 10,
  kNumberEdit,
  kReadOnlyBox,
  kWritableBox,
  kRadioA = 20,
  kRadioB,
  kCheck,
  kPush,
  kLabel
};

inline constexpr DlgRect kCell{4, 4, 40, 12};
inline constexpr ControlTemplate kContractRows[] = {
    {kLineEdit, "IDC_LINE", ControlKind::Edit, "", kCell, kTabStop | kBorder, 0, 0},
    {kNumberEdit, "IDC_NUMBER", ControlKind::Edit, "", kCell, kTabStop | kNumber, 0, 0},
    {kReadOnlyBox, "IDC_SHOWN", ControlKind::Edit, "", kCell, kReadOnly | kMultiLine, 0, 0},
    {kWritableBox, "IDC_NOTES", ControlKind::Edit, "", kCell, kMultiLine | kWantReturn, 0, 0},
    {kRadioA, "IDC_A", ControlKind::RadioButton, "a", kCell, kGroup | kTabStop, 0, 0},
    {kRadioB, "IDC_B", ControlKind::RadioButton, "b", kCell, kTabStop, 0, 0},
    {kCheck, "IDC_CHECK", ControlKind::CheckBox, "On", kCell, kGroup | kTabStop, 0, 0},
    {kPush, "IDC_PUSH", ControlKind::PushButton, "Go", kCell, kTabStop, 0, 0},
    {kLabel, "IDC_LABEL", ControlKind::Static, "label", kCell, kGroup, 0, 0},
};
inline constexpr DialogTemplate kContractDialog{
    600, {0, 0, 100, 60}, kWsCaption | kDsSetFont, "Tahoma", 8, "Contract", kContractRows};

// A dialog that records the events reaching its routing table and exchanges the four edits.
class ContractDialog : public CDialog {
 public:
  ContractDialog() : CDialog(kContractDialog, nullptr) {}

  struct Seen {
    Event event;
    int id;
    friend bool operator==(const Seen&, const Seen&) = default;
  };
  std::vector<Seen> seen;
  CString texts[4] = {"1", "2", "3", "4"};

  using CDialog::UpdateData;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    for (int i = 0; i < 4; ++i) DDX_Text(pDX, kLineEdit + i, texts[i]);
  }
  bool OnEvent(Event event, int id, HICON*) override {
    if (event != Event::Paint) seen.push_back({event, id});
    return true;
  }
};

inline void PrintTo(const ContractDialog::Seen& s, std::ostream* os) {
  *os << "{event " << static_cast<int>(s.event) << ", id " << s.id << "}";
}

// The ways besides a person's mouse and keys by which a change reaches a window. A platform
// that has no such way says so in UserActions::Offers, and the contract skips it there.
enum class Path {
  kAssistiveText,     // an assistive tool sets an edit's whole text (its accessible value)
  kAssistiveEdit,     // an assistive tool replaces a range of an edit's text
  kAssistiveAction,   // an assistive tool runs a button's action (press, toggle)
  kOtherProgramText,  // another program's message sets an edit's whole text
  kOtherProgramEdit,  // another program's message replaces an edit's selection
};

// A person's hands on one realisation's window: each action goes the platform's own way (a
// mouse click, key presses, the clipboard) and reaches the dialog as a real one would; so do
// an assistive tool's and another program's, where the platform has them.
class UserActions {
 public:
  virtual ~UserActions() = default;
  // Whether the platform has `path`: each realisation answers for every path, false being its
  // explicit word that no such way exists there.
  virtual bool Offers(Path path) const = 0;
  // A mouse click on the shown, enabled control `id`.
  virtual void Click(DialogSite& site, int id) = 0;
  // Types `keys` into edit `id`, the caret at the end of its text.
  virtual void Type(DialogSite& site, int id, std::string_view keys) = 0;
  // Pastes `text` into edit `id`, the caret at the end of its text and nothing selected.
  virtual void Paste(DialogSite& site, int id, std::string_view text) = 0;
  // Runs `step` once the modal loop of `site` runs (RunModal is called next).
  virtual void WhileRunning(DialogSite& site, std::function<void()> step) = 0;

  // The paths of Path, each asked only where Offers says the platform has it: an assistive
  // tool sets edit `id`'s whole text, replaces its characters [from, to) with `text`, or runs
  // button `id`'s action; another program sets edit `id`'s whole text, or selects [from, to)
  // and replaces the selection with `text`.
  virtual void AssistiveSetText(DialogSite& site, int id, std::string_view text) {
    Unoffered(site, id, text);
  }
  virtual void AssistiveEdit(DialogSite& site, int id, int from, int to, std::string_view text) {
    (void)from, (void)to;
    Unoffered(site, id, text);
  }
  virtual void AssistiveAction(DialogSite& site, int id) { Unoffered(site, id, ""); }
  virtual void OtherProgramSetsText(DialogSite& site, int id, std::string_view text) {
    Unoffered(site, id, text);
  }
  virtual void OtherProgramEdits(DialogSite& site, int id, int from, int to,
                                 std::string_view text) {
    (void)from, (void)to;
    Unoffered(site, id, text);
  }

 private:
  static void Unoffered(DialogSite&, int id, std::string_view) {
    ADD_FAILURE() << "a path asked of control " << id << " that the platform does not offer";
  }
};

// Holds the realisation behind `platform` to the contract of Control.
inline void ExpectControlContract(Platform& platform) {
  using Seen = ContractDialog::Seen;
  ContractDialog dialog;
  std::unique_ptr<DialogSite> site = platform.CreateSite(kContractDialog, dialog);
  ASSERT_NE(site, nullptr);
  dialog.Attach(*site);  // the initial push writes all four edits
  EXPECT_EQ(dialog.seen, std::vector<Seen>{}) << "a push reports nothing";

  auto at = [&](int id) -> Control& {
    return site->At(static_cast<size_t>(IndexOfId(kContractDialog, id)));
  };
  // Outside an exchange every edit reports its new text once, in the order written.
  for (int id : {kLineEdit, kNumberEdit, kReadOnlyBox, kWritableBox}) at(id).SetText("42\r\r\nx");
  EXPECT_EQ(dialog.seen, (std::vector<Seen>{{Event::Changed, kLineEdit},
                                            {Event::Changed, kNumberEdit},
                                            {Event::Changed, kReadOnlyBox},
                                            {Event::Changed, kWritableBox}}));
  dialog.seen.clear();

  // Nothing else the program sets is heard.
  at(kRadioB).SetChecked(true);
  at(kRadioB).SetChecked(false);
  at(kCheck).SetChecked(true);
  at(kPush).SetText("Stop");
  at(kLabel).SetText("other");
  for (int id : {kLineEdit, kCheck, kPush}) {
    at(id).SetVisible(false);
    at(id).SetEnabled(false);
    at(id).SetVisible(true);
    at(id).SetEnabled(true);
  }
  EXPECT_EQ(dialog.seen, std::vector<Seen>{});

  // A push that changes every edit stays silent, and a pull reads the texts back unchanged.
  for (CString& text : dialog.texts) text = "7";
  dialog.UpdateData(FALSE);
  EXPECT_EQ(dialog.seen, std::vector<Seen>{});
  EXPECT_EQ(at(kWritableBox).Text(), "7");
  at(kReadOnlyBox).SetText("a\r\r\nb");
  dialog.seen.clear();
  dialog.UpdateData(TRUE);
  EXPECT_EQ(dialog.texts[2], "a\r\r\nb");
  EXPECT_EQ(dialog.seen, std::vector<Seen>{});
  dialog.Detach();
}

namespace contract {

// The control with `id` on `site`.
inline Control& At(DialogSite& site, int id) {
  return site.At(static_cast<size_t>(IndexOfId(kContractDialog, id)));
}

// A new window of the contract dialog on `platform`, attached to `dialog`.
inline std::unique_ptr<DialogSite> Open(Platform& platform, ContractDialog& dialog) {
  std::unique_ptr<DialogSite> site = platform.CreateSite(kContractDialog, dialog);
  if (site) dialog.Attach(*site);
  dialog.seen.clear();
  return site;
}

// Checking a radio button from code clears the rest of its group, silently.
inline void ExpectRadioSiblings(Platform& platform) {
  ContractDialog dialog;
  std::unique_ptr<DialogSite> site = Open(platform, dialog);
  ASSERT_NE(site, nullptr);
  Control& a = At(*site, kRadioA);
  Control& b = At(*site, kRadioB);
  a.SetChecked(true);
  EXPECT_TRUE(a.Checked());
  b.SetChecked(true);
  EXPECT_FALSE(a.Checked()) << "checking b clears a";
  EXPECT_TRUE(b.Checked());
  b.SetChecked(false);
  EXPECT_FALSE(a.Checked()) << "clearing b checks no other";
  EXPECT_FALSE(b.Checked());
  At(*site, kCheck).SetChecked(true);
  a.SetChecked(true);
  EXPECT_TRUE(At(*site, kCheck).Checked()) << "a check box is in no group";
  EXPECT_EQ(dialog.seen, std::vector<ContractDialog::Seen>{});
  dialog.Detach();
}

// Multi-line edits take and give panel texts, "\r\r\n" breaks and all, shown or hidden.
inline void ExpectMultiLineText(Platform& platform) {
  ContractDialog dialog;
  std::unique_ptr<DialogSite> site = Open(platform, dialog);
  ASSERT_NE(site, nullptr);
  const char* const texts[] = {"a\r\r\nb", "\r\r\n", "roll 1\r\r\n +0/die\r\r\n\r\r\nend", ""};
  for (bool hidden : {true, false}) {
    for (int id : {kReadOnlyBox, kWritableBox}) {
      At(*site, id).SetVisible(!hidden);
      for (const char* text : texts) {
        At(*site, id).SetText(text);
        EXPECT_EQ(At(*site, id).Text(), text) << "control " << id << (hidden ? " hidden" : "");
      }
    }
  }
  At(*site, kLineEdit).SetText("one line");
  EXPECT_EQ(At(*site, kLineEdit).Text(), "one line");
  dialog.Detach();
}

// Ended before its loop, a window gives the last end code at once and reports nothing more.
inline void ExpectEndRules(Platform& platform) {
  ContractDialog dialog;
  std::unique_ptr<DialogSite> site = Open(platform, dialog);
  ASSERT_NE(site, nullptr);
  site->EndModal(3);
  site->EndModal(5);
  At(*site, kLineEdit).SetText("after the end");
  EXPECT_EQ(dialog.seen, std::vector<ContractDialog::Seen>{}) << "no event after the end";
  EXPECT_EQ(site->RunModal(), 5);
  dialog.Detach();
}

// What a person does reports once per change; refused keys and pastes, and anything typed or
// pasted into a read-only box, report nothing.
inline void ExpectUserPaths(Platform& platform, UserActions& user) {
  using Seen = ContractDialog::Seen;
  ContractDialog dialog;
  std::unique_ptr<DialogSite> site = Open(platform, dialog);
  ASSERT_NE(site, nullptr);
  int code = -1;
  std::vector<Seen> after_end;
  user.WhileRunning(*site, [&] {
    At(*site, kRadioA).SetChecked(true);
    user.Click(*site, kRadioB);
    EXPECT_FALSE(At(*site, kRadioA).Checked()) << "a click moves the check";
    EXPECT_TRUE(At(*site, kRadioB).Checked());
    user.Click(*site, kRadioB);  // already checked: stays so, still reported
    EXPECT_TRUE(At(*site, kRadioB).Checked());
    user.Click(*site, kCheck);
    EXPECT_TRUE(At(*site, kCheck).Checked());
    user.Click(*site, kPush);
    EXPECT_EQ(dialog.seen, (std::vector<Seen>{{Event::Clicked, kRadioB},
                                              {Event::Clicked, kRadioB},
                                              {Event::Clicked, kCheck},
                                              {Event::Clicked, kPush}}));
    dialog.seen.clear();

    // A number edit refuses a key or a paste that is not digits only, whole.
    user.Type(*site, kNumberEdit, "4x2");
    user.Paste(*site, kNumberEdit, "-1");
    user.Paste(*site, kNumberEdit, "1 2");
    EXPECT_EQ(At(*site, kNumberEdit).Text(), "242");
    user.Paste(*site, kNumberEdit, "07");
    EXPECT_EQ(At(*site, kNumberEdit).Text(), "24207");
    user.Paste(*site, kLineEdit, "a b");
    EXPECT_EQ(At(*site, kLineEdit).Text(), "1a b");
    EXPECT_EQ(dialog.seen, (std::vector<Seen>{{Event::Changed, kNumberEdit},
                                              {Event::Changed, kNumberEdit},
                                              {Event::Changed, kNumberEdit},
                                              {Event::Changed, kLineEdit}}));
    // A read-only box takes neither.
    At(*site, kReadOnlyBox).SetText("kept");
    dialog.seen.clear();
    user.Type(*site, kReadOnlyBox, "x");
    user.Paste(*site, kReadOnlyBox, "y");
    EXPECT_EQ(At(*site, kReadOnlyBox).Text(), "kept");
    EXPECT_EQ(dialog.seen, std::vector<Seen>{}) << "nothing typed or pasted into a read-only box";
    site->EndModal(9);
    user.Click(*site, kPush);
    user.Type(*site, kLineEdit, "z");
    after_end = dialog.seen;
  });
  code = site->RunModal();
  EXPECT_EQ(code, 9);
  EXPECT_EQ(after_end, std::vector<Seen>{}) << "no event after the end";
  dialog.Detach();
}

// The changes an assistive tool makes: taken and reported once where a person's would be,
// judged by the number edit's rule, never into a read-only box; buttons as under the mouse.
inline void ExpectAssistivePaths(ContractDialog& dialog, DialogSite& site, UserActions& user) {
  using Seen = ContractDialog::Seen;
  const std::vector<Seen> none;
  auto changed = [](int id) { return std::vector<Seen>{{Event::Changed, id}}; };
  At(site, kReadOnlyBox).SetText("roll 1");
  dialog.seen.clear();
  if (user.Offers(Path::kAssistiveText)) {
    const struct {
      int id;
      const char* text;
      const char* after;  // what the edit then holds
    } sets[] = {
        {kLineEdit, "set by a tool", "set by a tool"},
        {kNumberEdit, "-1", "7"},  // refused: not digits only
        {kNumberEdit, "250", "250"},
        {kReadOnlyBox, "300", "roll 1"},
        {kWritableBox, "300", "300"},
    };
    At(site, kNumberEdit).SetText("7");
    dialog.seen.clear();
    for (const auto& c : sets) {
      const CString before = At(site, c.id).Text();
      user.AssistiveSetText(site, c.id, c.text);
      EXPECT_EQ(At(site, c.id).Text(), c.after) << "a tool's \"" << c.text << "\" into " << c.id;
      EXPECT_EQ(dialog.seen, before == c.after ? none : changed(c.id))
          << c.text << " into " << c.id;
      dialog.seen.clear();
    }
  }
  if (user.Offers(Path::kAssistiveEdit)) {
    At(site, kWritableBox).SetText("300");
    At(site, kNumberEdit).SetText("12");
    dialog.seen.clear();
    user.AssistiveEdit(site, kReadOnlyBox, 0, 2, "-5");
    user.AssistiveEdit(site, kNumberEdit, 1, 1, "x");
    EXPECT_EQ(At(site, kReadOnlyBox).Text(), "roll 1");
    EXPECT_EQ(At(site, kNumberEdit).Text(), "12");
    EXPECT_EQ(dialog.seen, none) << "a tool's edit into a read-only box or refused by the rule";
    user.AssistiveEdit(site, kWritableBox, 0, 2, "-5");
    EXPECT_EQ(At(site, kWritableBox).Text(), "-50");
    ASSERT_FALSE(dialog.seen.empty()) << "a tool's edit of the writable box is heard";
    for (const Seen& seen : dialog.seen) EXPECT_EQ(seen, (Seen{Event::Changed, kWritableBox}));
    dialog.seen.clear();
  }
  if (user.Offers(Path::kAssistiveAction)) {
    At(site, kRadioA).SetChecked(true);
    At(site, kCheck).SetChecked(false);
    user.AssistiveAction(site, kRadioB);
    EXPECT_FALSE(At(site, kRadioA).Checked()) << "a tool's action moves the check";
    EXPECT_TRUE(At(site, kRadioB).Checked());
    user.AssistiveAction(site, kCheck);
    EXPECT_TRUE(At(site, kCheck).Checked());
    EXPECT_EQ(dialog.seen,
              (std::vector<Seen>{{Event::Clicked, kRadioB}, {Event::Clicked, kCheck}}));
    dialog.seen.clear();
  }
}

// Another program's messages: a text set or put in place of the selection is taken and
// reported once, a read-only box refuses both and reports nothing. (What a number edit does
// with a text that is not digits only is each platform's own.)
inline void ExpectOtherProgramPaths(ContractDialog& dialog, DialogSite& site, UserActions& user) {
  using Seen = ContractDialog::Seen;
  const std::vector<Seen> none;
  auto changed = [](int id) { return std::vector<Seen>{{Event::Changed, id}}; };
  At(site, kReadOnlyBox).SetText("roll 1");
  dialog.seen.clear();
  if (user.Offers(Path::kOtherProgramText)) {
    const struct {
      int id;
      const char* text;
      const char* after;
    } sets[] = {
        {kLineEdit, "from outside", "from outside"},
        {kNumberEdit, "345", "345"},
        {kReadOnlyBox, "300", "roll 1"},
        {kWritableBox, "300", "300"},
    };
    for (const auto& c : sets) {
      user.OtherProgramSetsText(site, c.id, c.text);
      EXPECT_EQ(At(site, c.id).Text(), c.after) << "a message's \"" << c.text << "\" into " << c.id;
      EXPECT_EQ(dialog.seen, c.id == kReadOnlyBox ? none : changed(c.id)) << c.id;
      dialog.seen.clear();
    }
    At(site, kLineEdit).SetVisible(false);
    user.OtherProgramSetsText(site, kLineEdit, "hidden");
    EXPECT_EQ(At(site, kLineEdit).Text(), "hidden") << "a message reaches a hidden edit";
    EXPECT_EQ(dialog.seen, changed(kLineEdit));
    At(site, kLineEdit).SetVisible(true);
    dialog.seen.clear();
  }
  if (user.Offers(Path::kOtherProgramEdit)) {
    At(site, kWritableBox).SetText("300");
    dialog.seen.clear();
    user.OtherProgramEdits(site, kReadOnlyBox, 0, 1, "-5");
    EXPECT_EQ(At(site, kReadOnlyBox).Text(), "roll 1");
    EXPECT_EQ(dialog.seen, none);
    user.OtherProgramEdits(site, kWritableBox, 0, 1, "-5");
    EXPECT_EQ(At(site, kWritableBox).Text(), "-500");
    EXPECT_EQ(dialog.seen, changed(kWritableBox));
    dialog.seen.clear();
  }
}

// Every path besides a person's mouse and keys that the platform offers, while the window
// runs; after the end none of them is heard.
inline void ExpectOtherPaths(Platform& platform, UserActions& user) {
  using Seen = ContractDialog::Seen;
  ContractDialog dialog;
  std::unique_ptr<DialogSite> site = Open(platform, dialog);
  ASSERT_NE(site, nullptr);
  std::vector<Seen> after_end;
  user.WhileRunning(*site, [&] {
    ExpectAssistivePaths(dialog, *site, user);
    ExpectOtherProgramPaths(dialog, *site, user);
    site->EndModal(4);
    if (user.Offers(Path::kAssistiveText)) user.AssistiveSetText(*site, kLineEdit, "late");
    if (user.Offers(Path::kAssistiveAction)) user.AssistiveAction(*site, kCheck);
    if (user.Offers(Path::kOtherProgramText)) user.OtherProgramSetsText(*site, kLineEdit, "late");
    after_end = dialog.seen;
  });
  EXPECT_EQ(site->RunModal(), 4);
  EXPECT_EQ(after_end, std::vector<Seen>{}) << "no event after the end";
  dialog.Detach();
}

}  // namespace contract

// Holds the realisation behind `platform` to the whole contract of the window layer; what a
// person, an assistive tool or another program does goes through `user`.
inline void ExpectSiteContract(Platform& platform, UserActions& user) {
  ExpectControlContract(platform);
  contract::ExpectRadioSiblings(platform);
  contract::ExpectMultiLineText(platform);
  contract::ExpectEndRules(platform);
  contract::ExpectUserPaths(platform, user);
  contract::ExpectOtherPaths(platform, user);
}

// --- The keyboard: tab stops, the arrow keys in a radio group, the first focus, the mark ---

namespace keyboard {

// A frame round a radio group of three, an edit, a check box, a sign pair with a push button
// in its group, a button the test hides and a caption.
enum : int { kFrame = 30, kA, kB, kC, kEdit, kCheck, kPlus, kMinus, kGo, kHidden, kLabel };

inline constexpr ControlTemplate kKeyboardRows[] = {
    {kFrame, "IDC_FRAME", ControlKind::GroupBox, "Frame", {2, 2, 40, 50}, kGroup | kTabStop, 0, 0},
    {kA,
     "IDC_KA",
     ControlKind::RadioButton,
     "a",
     {4, 10, 30, 10},
     kGroup | kTabStop | kPushLike,
     0,
     0},
    {kB, "IDC_KB", ControlKind::RadioButton, "b", {4, 22, 30, 10}, kTabStop | kPushLike, 0, 0},
    {kC, "IDC_KC", ControlKind::RadioButton, "c", {4, 34, 30, 10}, kTabStop | kPushLike, 0, 0},
    {kEdit, "IDC_KEDIT", ControlKind::Edit, "", {50, 4, 40, 12}, kGroup | kTabStop | kBorder, 0, 0},
    {kCheck, "IDC_KCHECK", ControlKind::CheckBox, "On", {50, 20, 40, 10}, kTabStop, 0, 0},
    {kPlus,
     "IDC_KPLUS",
     ControlKind::RadioButton,
     "+",
     {50, 34, 12, 10},
     kGroup | kTabStop | kPushLike,
     0,
     0},
    {kMinus,
     "IDC_KMINUS",
     ControlKind::RadioButton,
     "-",
     {64, 34, 12, 10},
     kTabStop | kPushLike,
     0,
     0},
    {kGo, "IDC_KGO", ControlKind::PushButton, "Go", {50, 46, 30, 12}, kTabStop, 0, 0},
    {kHidden,
     "IDC_KHIDDEN",
     ControlKind::PushButton,
     "Hidden",
     {84, 46, 30, 12},
     kGroup | kTabStop,
     0,
     0},
    {kLabel, "IDC_KLABEL", ControlKind::Static, "label", {4, 56, 40, 8}, kGroup, 0, 0},
};
inline constexpr DialogTemplate kKeyboardDialog{
    601, {0, 0, 120, 66}, kWsCaption | kDsSetFont, "Tahoma", 8, "Keys", kKeyboardRows};

// Template indices of the rows above.
enum Index : int { iFrame, iA, iB, iC, iEdit, iCheck, iPlus, iMinus, iGo, iHidden, iLabel };

// A dialog over the keyboard template that records the clicks reaching its routing table.
class KeyboardDialog : public CDialog {
 public:
  KeyboardDialog() : CDialog(kKeyboardDialog, nullptr) {}
  std::vector<int> clicked;

 protected:
  bool OnEvent(Event event, int id, HICON*) override {
    if (event == Event::Clicked) clicked.push_back(id);
    return true;
  }
};

// The keys the model speaks of.
enum class Key { Tab, ShiftTab, Up, Down, Left, Right };

// A person at one realisation's keyboard, and what that person sees of the focus.
class KeyboardUser {
 public:
  virtual ~KeyboardUser() = default;
  // Presses `key` where the focus is, as the platform delivers a key.
  virtual void Press(DialogSite& site, Key key) = 0;
  // The template index of the control that has the focus, -1 when none has.
  virtual int Focused(DialogSite& site) = 0;
  // True when the control with the focus shows that it has it (a focus rectangle, an outline).
  virtual bool ShowsFocusMark(DialogSite& site) = 0;
  // Runs `step` once the modal loop of `site` runs (RunModal is called next).
  virtual void WhileRunning(DialogSite& site, std::function<void()> step) = 0;
};

// Tab and Shift+Tab visit the stops in template order, a radio group once at its chosen
// button; the arrow keys move and choose within a radio group, wrapping, and never leave it;
// the focus starts on the first stop that can act; every stop shows its focus mark.
inline void ExpectKeyboardModel(Platform& platform, KeyboardUser& user) {
  KeyboardDialog dialog;
  std::unique_ptr<DialogSite> site = platform.CreateSite(kKeyboardDialog, dialog);
  ASSERT_NE(site, nullptr);
  dialog.Attach(*site);
  site->At(iB).SetChecked(true);
  site->At(iHidden).SetVisible(false);
  std::vector<int> walk, back, arrows, marked;
  user.WhileRunning(*site, [&] {
    auto note = [&](std::vector<int>& into) {
      into.push_back(user.Focused(*site));
      if (user.ShowsFocusMark(*site)) marked.push_back(into.back());
    };
    note(walk);  // where the focus starts
    for (int i = 0; i < 4; ++i) {
      user.Press(*site, Key::Tab);
      note(walk);
    }
    for (int i = 0; i < 4; ++i) {
      user.Press(*site, Key::ShiftTab);
      note(back);
    }
    for (Key key : {Key::Down, Key::Down, Key::Up, Key::Right, Key::Left}) {
      user.Press(*site, key);
      note(arrows);
    }
    user.Press(*site, Key::Tab);  // the group is one place: on to the edit
    note(arrows);
    user.Press(*site, Key::ShiftTab);  // and back, at the button now chosen
    note(arrows);
    for (int i = 0; i < 3; ++i) user.Press(*site, Key::Tab);
    for (Key key : {Key::Down, Key::Down}) {  // the sign pair, never its push button
      user.Press(*site, key);
      note(arrows);
    }
    site->EndModal(1);
  });
  EXPECT_EQ(site->RunModal(), 1);
  EXPECT_EQ(walk, (std::vector<int>{iB, iEdit, iCheck, iPlus, iGo}))
      << "frames, captions and hidden controls take no focus; a group is entered at its choice";
  EXPECT_EQ(back, (std::vector<int>{iPlus, iCheck, iEdit, iB}));
  EXPECT_EQ(arrows, (std::vector<int>{iC, iA, iC, iA, iC, iEdit, iC, iMinus, iPlus}));
  EXPECT_EQ(dialog.clicked, (std::vector<int>{kC, kA, kC, kA, kC, kMinus, kPlus}))
      << "an arrow chooses where it moves; Tab chooses nothing";
  EXPECT_TRUE(site->At(iPlus).Checked());
  EXPECT_FALSE(site->At(iMinus).Checked());
  std::vector<int> all = walk;
  all.insert(all.end(), back.begin(), back.end());
  all.insert(all.end(), arrows.begin(), arrows.end());
  EXPECT_EQ(marked, all) << "every control with the focus shows its mark";
  dialog.Detach();
}

}  // namespace keyboard

}  // namespace tk::testing
