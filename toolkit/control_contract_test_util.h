// The contract of Control that every realisation keeps, as one check that each realisation's
// tests run on their own platform: a text set into an edit reports one Changed event, nothing
// else the program sets reports anything, and inside an exchange every report is dropped.
#pragma once

#include <gtest/gtest.h>

#include <memory>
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

}  // namespace tk::testing
