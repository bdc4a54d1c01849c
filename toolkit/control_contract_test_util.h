// The contract of the window layer (control.h, site.h) that every realisation keeps, as one
// check that each realisation's tests run unchanged on their own platform: which changes
// report, radio siblings, the number edits' paste rule, the end rules and multi-line text.
// What the program sets is checked on the site alone; what a person does is checked through
// the realisation's own UserActions.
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

// A person's hands on one realisation's window: each action goes the platform's own way (a
// mouse click, key presses, the clipboard) and reaches the dialog as a real one would.
class UserActions {
 public:
  virtual ~UserActions() = default;
  // A mouse click on the shown, enabled control `id`.
  virtual void Click(DialogSite& site, int id) = 0;
  // Types `keys` into edit `id`, the caret at the end of its text.
  virtual void Type(DialogSite& site, int id, std::string_view keys) = 0;
  // Pastes `text` into edit `id`, the caret at the end of its text and nothing selected.
  virtual void Paste(DialogSite& site, int id, std::string_view text) = 0;
  // Runs `step` once the modal loop of `site` runs (RunModal is called next).
  virtual void WhileRunning(DialogSite& site, std::function<void()> step) = 0;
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

}  // namespace contract

// Holds the realisation behind `platform` to the whole contract of the window layer; what a
// person does goes through `user`.
inline void ExpectSiteContract(Platform& platform, UserActions& user) {
  ExpectControlContract(platform);
  contract::ExpectRadioSiblings(platform);
  contract::ExpectMultiLineText(platform);
  contract::ExpectEndRules(platform);
  contract::ExpectUserPaths(platform, user);
}

}  // namespace tk::testing
