// The Win32 realisation on a small template of its own: it keeps the contract of Control that
// the memory and Qt realisations keep (an edit's SetText reports one Changed event, multi-line
// ones too, nothing else set by the program reports, an exchange stays silent), and its number
// edits refuse a paste that does not go in whole.
#include "toolkit/win32/win32_site.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "toolkit/control_contract_test_util.h"

#include <windows.h>

namespace {

using tk::testing::ContractDialog;

TEST(ControlContract, Win32RealisationKeepsIt) {
  tk::win32::Win32Platform platform;
  tk::testing::ExpectControlContract(platform);
}

// Puts `text` on the clipboard as the system's text; false when the clipboard refuses it.
bool PutOnClipboard(HWND owner, const std::string& text) {
  if (!OpenClipboard(owner)) return false;
  EmptyClipboard();
  HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  bool put = false;
  if (auto* bytes = static_cast<char*>(data ? GlobalLock(data) : nullptr)) {
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(data);
    put = SetClipboardData(CF_TEXT, data) != nullptr;
  }
  if (!put && data) GlobalFree(data);
  CloseClipboard();
  return put;
}

TEST(NumberEdit, APasteThatDoesNotGoInWholeOrHoldsMoreThanDigitsIsRefused) {
  ContractDialog dialog;
  tk::win32::Win32Platform platform;
  std::unique_ptr<tk::DialogSite> site = platform.CreateSite(tk::testing::kContractDialog, dialog);
  ASSERT_NE(site, nullptr);
  dialog.Attach(*site);
  auto& win32 = static_cast<tk::win32::Win32Site&>(*site);
  constexpr int kAtEnd = -1;
  const struct {
    int id;
    int limit;  // 0: as it was (the edit's own until a case sets one)
    std::string before;
    int select_from;  // kAtEnd: the caret after the text, nothing selected
    std::string paste;
    bool by_key;  // Ctrl+V typed rather than WM_PASTE sent
    std::string after;
  } cases[] = {
      // The edit's own limit would keep the zeros and lose the 7.
      {tk::testing::kNumberEdit, 0, "3", kAtEnd, std::string(1'000'000, '0') + '7', false, "3"},
      {tk::testing::kNumberEdit, 0, "3", kAtEnd, std::string(1'000'000, '0') + '7', true, "3"},
      {tk::testing::kNumberEdit, 5, "12", kAtEnd, "345", false, "12345"},
      {tk::testing::kNumberEdit, 5, "12", kAtEnd, "3456", false, "12"},  // one too many
      {tk::testing::kNumberEdit, 5, "12345", 0, "678", false, "678"},    // over the selection
      {tk::testing::kNumberEdit, 5, "12345", 3, "678", false, "12345"},  // 3 kept + 3 > 5
      {tk::testing::kNumberEdit, 5, "1", 0, "90", true, "90"},
      {tk::testing::kNumberEdit, 0, "12", kAtEnd, "3a", false, "12"},
      {tk::testing::kNumberEdit, 0, "12", kAtEnd, "-3", false, "12"},
      {tk::testing::kNumberEdit, 0, "12", kAtEnd, "3\r\n", false, "12"},
      {tk::testing::kNumberEdit, 0, "12", kAtEnd, " 3", true, "12"},
      // An edit for any text pastes as the system's edit does.
      {tk::testing::kLineEdit, 0, "x", kAtEnd, "a b", false, "xa b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "before \"" << c.before << "\", paste of " << c.paste.size()
                                    << (c.by_key ? " by Ctrl+V" : " by WM_PASTE"));
    HWND edit = static_cast<HWND>(win32.Item(c.id));
    ASSERT_NE(edit, nullptr);
    if (c.limit) SendMessageA(edit, EM_LIMITTEXT, static_cast<WPARAM>(c.limit), 0);
    site->At(static_cast<size_t>(tk::IndexOfId(tk::testing::kContractDialog, c.id)))
        .SetText(c.before.c_str());
    const int end = static_cast<int>(c.before.size());
    SendMessageA(edit, EM_SETSEL, c.select_from == kAtEnd ? end : c.select_from, end);
    ASSERT_TRUE(PutOnClipboard(edit, c.paste));
    dialog.seen.clear();
    if (c.by_key)
      SendMessageA(edit, WM_CHAR, 0x16, 1);  // Ctrl+V
    else
      SendMessageA(edit, WM_PASTE, 0, 0);
    const int length = GetWindowTextLengthA(edit);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(edit, text.data(), length + 1)));
    EXPECT_EQ(text.size(), c.after.size());
    EXPECT_EQ(text.substr(0, 20), c.after.substr(0, 20));
    const bool taken = c.after != c.before;
    EXPECT_EQ(dialog.seen.size(), taken ? 1u : 0u) << "a taken paste reports one change";
  }
  dialog.Detach();
}

}  // namespace
