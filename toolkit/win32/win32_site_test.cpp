// The Win32 realisation on a small template of its own: it keeps the contract of the site
// that the memory, Qt and page realisations keep, its number edits judge every way in by what
// it would leave, hidden and greyed controls take no click, and text files go to the system's
// viewer.
#include "toolkit/win32/win32_site.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/control_contract_test_util.h"
#include "toolkit/win32/clipboard_text.h"

#include <windows.h>

namespace {

using tk::testing::ContractDialog;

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

// The selection of an edit, from its start to its end.
struct Selection {
  DWORD start, end;
  friend bool operator==(const Selection&, const Selection&) = default;
};
void PrintTo(const Selection& s, std::ostream* os) {
  *os << "selection " << s.start << ".." << s.end;
}
Selection SelectionOf(HWND edit) {
  Selection s{0, 0};
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&s.start),
               reinterpret_cast<LPARAM>(&s.end));
  return s;
}

// A person's hands on a Win32 window: mouse clicks, typed characters and Ctrl+V, delivered
// to the control as the system delivers them.
class Win32User : public tk::testing::UserActions {
 public:
  // The system's accessibility sets a standard edit's value by WM_SETTEXT and runs a button's
  // default action by BM_CLICK; it edits no range of an edit's text. Another program's
  // messages reach every control.
  bool Offers(tk::testing::Path path) const override {
    return path != tk::testing::Path::kAssistiveEdit;
  }
  void AssistiveSetText(tk::DialogSite& site, int id, std::string_view text) override {
    OtherProgramSetsText(site, id, text);
  }
  void AssistiveAction(tk::DialogSite& site, int id) override {
    SendMessageA(ItemOf(site, id), BM_CLICK, 0, 0);
  }
  void OtherProgramSetsText(tk::DialogSite& site, int id, std::string_view text) override {
    const std::string whole(text);
    SendMessageA(ItemOf(site, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(whole.c_str()));
  }
  void OtherProgramEdits(tk::DialogSite& site, int id, int from, int to,
                         std::string_view text) override {
    const std::string put(text);
    SendMessageA(ItemOf(site, id), EM_SETSEL, static_cast<WPARAM>(from), to);
    SendMessageA(ItemOf(site, id), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(put.c_str()));
  }
  void Click(tk::DialogSite& site, int id) override {
    HWND item = ItemOf(site, id);
    SendMessageA(item, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(item, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  }
  void Type(tk::DialogSite& site, int id, std::string_view keys) override {
    HWND edit = AtEnd(site, id);
    for (char key : keys) SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(key), 1);
  }
  void Paste(tk::DialogSite& site, int id, std::string_view text) override {
    HWND edit = AtEnd(site, id);
    if (PutOnClipboard(edit, std::string(text))) SendMessageA(edit, WM_CHAR, 0x16, 1);
  }
  void WhileRunning(tk::DialogSite& site, std::function<void()> step) override {
    (void)site;
    step_ = std::move(step);
    SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR timer, DWORD) {
      KillTimer(nullptr, timer);
      if (auto step = std::exchange(step_, nullptr)) step();
    });
  }

 private:
  static HWND ItemOf(tk::DialogSite& site, int id) {
    return static_cast<HWND>(static_cast<tk::win32::Win32Site&>(site).Item(id));
  }
  // The edit `id` with the focus and the caret after its text.
  static HWND AtEnd(tk::DialogSite& site, int id) {
    HWND edit = ItemOf(site, id);
    SetFocus(edit);
    SendMessageA(edit, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
    return edit;
  }
  static inline std::function<void()> step_;
};

// A dialog that answers a change of the number edit with a message box, as the panel answers a
// multiplier above its limit, and ends once the box is closed.
class MessageOnChange : public ContractDialog {
 protected:
  bool OnEvent(tk::Event event, int id, tk::HICON* icon) override {
    ContractDialog::OnEvent(event, id, icon);
    if (event == tk::Event::Command && id == IDCANCEL) site()->EndModal(5);  // gave up
    if (event != tk::Event::Changed || id != tk::testing::kNumberEdit) return true;
    site()->ShowMessage("Too many", "Limit", 0);
    site()->EndModal(4);
    return true;
  }
};

struct Sender {
  HWND edit;
  HWND dialog;
  DWORD thread;
  BOOL answered = FALSE;  // SendMessageTimeout's own result: 0 when it timed out
  LRESULT result = 0;
  bool box_closed = false;
};

// Another thread's WM_SETTEXT into the number edit with a time limit; then it closes the box.
DWORD WINAPI SendAndClose(void* param) {
  auto* sender = static_cast<Sender*>(param);
  DWORD_PTR result = 0;
  sender->answered =
      SendMessageTimeoutA(sender->edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("300"), SMTO_NORMAL,
                          4000, &result) != 0;
  sender->result = static_cast<LRESULT>(result);
  // The box is the other window of the dialog's thread.
  for (int i = 0; i < 500 && !sender->box_closed; ++i) {
    EnumThreadWindows(
        sender->thread,
        [](HWND window, LPARAM param) -> BOOL {
          auto* s = reinterpret_cast<Sender*>(param);
          char name[16] = {};
          GetClassNameA(window, name, sizeof name);
          if (window == s->dialog || std::strcmp(name, "#32770") != 0) return TRUE;
          PostMessageA(window, WM_COMMAND, IDOK, 0);
          s->box_closed = true;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(sender));
    if (!sender->box_closed) Sleep(10);
  }
  if (!sender->box_closed) PostMessageA(sender->dialog, WM_COMMAND, IDCANCEL, 0);
  return 0;
}

TEST(OtherProgram, ItsTextThatBringsAMessageIsAnsweredBeforeTheBox) {
  MessageOnChange dialog;
  tk::win32::Win32Platform platform;
  std::unique_ptr<tk::DialogSite> site = platform.CreateSite(tk::testing::kContractDialog, dialog);
  ASSERT_NE(site, nullptr);
  dialog.Attach(*site);
  auto& win32 = static_cast<tk::win32::Win32Site&>(*site);
  Sender sender{static_cast<HWND>(win32.Item(tk::testing::kNumberEdit)),
                static_cast<HWND>(win32.window()), GetCurrentThreadId()};
  HANDLE thread = nullptr;
  Win32User user;
  user.WhileRunning(*site,
                    [&] { thread = CreateThread(nullptr, 0, SendAndClose, &sender, 0, nullptr); });
  EXPECT_EQ(site->RunModal(), 4);
  ASSERT_NE(thread, nullptr);
  WaitForSingleObject(thread, 10000);
  CloseHandle(thread);
  EXPECT_TRUE(sender.answered) << "the sender was answered while the box was up, not kept waiting";
  EXPECT_EQ(sender.result, TRUE);
  EXPECT_TRUE(sender.box_closed);
  EXPECT_EQ(site->At(static_cast<size_t>(
                         tk::IndexOfId(tk::testing::kContractDialog, tk::testing::kNumberEdit)))
                .Text(),
            "300");
  dialog.Detach();
}

TEST(SiteContract, Win32RealisationKeepsIt) {
  tk::win32::Win32Platform platform;
  Win32User user;
  tk::testing::ExpectSiteContract(platform, user);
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
    const DWORD from = static_cast<DWORD>(c.select_from == kAtEnd ? end : c.select_from);
    if (!taken) EXPECT_EQ(SelectionOf(edit), (Selection{from, static_cast<DWORD>(end)}));
  }
  dialog.Detach();
}

// The contract dialog built on Win32 and attached, with its window's handles at hand.
class Win32Contract {
 public:
  Win32Contract() : site_(platform_.CreateSite(tk::testing::kContractDialog, dialog_)) {
    if (site_) dialog_.Attach(*site_);
  }
  ~Win32Contract() {
    if (site_) dialog_.Detach();
  }
  Win32Contract(const Win32Contract&) = delete;
  Win32Contract& operator=(const Win32Contract&) = delete;

  bool built() const { return site_ != nullptr; }
  ContractDialog& dialog() { return dialog_; }
  tk::Control& At(int id) {
    return site_->At(static_cast<size_t>(tk::IndexOfId(tk::testing::kContractDialog, id)));
  }
  HWND Item(int id) {
    return static_cast<HWND>(static_cast<tk::win32::Win32Site&>(*site_).Item(id));
  }
  HWND window() { return static_cast<HWND>(static_cast<tk::win32::Win32Site&>(*site_).window()); }

 private:
  ContractDialog dialog_;
  tk::win32::Win32Platform platform_;
  std::unique_ptr<tk::DialogSite> site_;
};

// Runs every message waiting for this thread, or drops them.
void Pump(bool dispatch = true) {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (!dispatch) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

std::string TextOf(HWND window) {
  const int length = GetWindowTextLengthA(window);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), length + 1)));
  return text;
}

// Shift+Insert into `edit`: the key with Shift held in this thread's keyboard state.
void ShiftInsert(HWND edit) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  const BYTE shift = keys[VK_SHIFT];
  keys[VK_SHIFT] = 0x80;
  SetKeyboardState(keys);
  SendMessageA(edit, WM_KEYDOWN, VK_INSERT, 0x00520001);
  keys[VK_SHIFT] = shift;
  SetKeyboardState(keys);
}

// Paste chosen from the edit's context menu: the menu's key for Paste waits in the queue for
// the menu's own loop, which opens with the context-menu message.
void PasteFromContextMenu(HWND edit) {
  PostMessageA(edit, WM_KEYDOWN, 'P', 0);
  PostMessageA(edit, WM_CHAR, 'p', 0);
  // Should the keys never reach the menu, it is closed after two seconds: the case then fails
  // instead of waiting for ever.
  const UINT_PTR guard = SetTimer(nullptr, 0, 2000, [](HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    EndMenu();
  });
  RECT r{};
  GetWindowRect(edit, &r);
  SendMessageA(edit, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit),
               MAKELPARAM(r.left + 2, r.top + 2));
  KillTimer(nullptr, guard);
}

// Every way a text reaches a number edit, and the texts: only digits that fit go in, and the
// edit keeps its text otherwise; a taken text reports one change, a refused one none.
TEST(NumberEdit, EveryWayInIsJudgedByWhatItWouldLeave) {
  enum class Way { kCtrlV, kShiftInsert, kContextMenu, kPaste, kSetText, kReplaceSel };
  const struct {
    const char* name;
    Way way;
  } ways[] = {{"Ctrl+V", Way::kCtrlV},
              {"Shift+Insert", Way::kShiftInsert},
              {"context menu", Way::kContextMenu},
              {"WM_PASTE", Way::kPaste},
              {"WM_SETTEXT", Way::kSetText},
              {"EM_REPLACESEL", Way::kReplaceSel}};
  const struct {
    std::string text;
    bool taken;
  } texts[] = {{"-5", false},   {"abc", false}, {" 4", false},
               {"+7", false},   {"345", true},  {"9999999", false} /* past the limit of 5 */,
               {"4\r\n", false}};
  for (const auto& way : ways) {
    for (const auto& t : texts) {
      SCOPED_TRACE(testing::Message() << way.name << " of \"" << t.text << "\"");
      Win32Contract contract;
      ASSERT_TRUE(contract.built());
      HWND edit = contract.Item(tk::testing::kNumberEdit);
      SendMessageA(edit, EM_LIMITTEXT, 5, 0);
      contract.At(tk::testing::kNumberEdit).SetText("12");
      SetFocus(edit);
      SendMessageA(edit, EM_SETSEL, 2, 2);
      ASSERT_TRUE(PutOnClipboard(edit, t.text));
      Pump();
      contract.dialog().seen.clear();
      switch (way.way) {
        case Way::kCtrlV:
          SendMessageA(edit, WM_CHAR, 0x16, 1);
          break;
        case Way::kShiftInsert:
          ShiftInsert(edit);
          break;
        case Way::kContextMenu:
          PasteFromContextMenu(edit);
          break;
        case Way::kPaste:
          SendMessageA(edit, WM_PASTE, 0, 0);
          break;
        case Way::kSetText:
          SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t.text.c_str()));
          break;
        case Way::kReplaceSel:  // another program's text in place of the selection
          SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(t.text.c_str()));
          break;
      }
      Pump(false);  // a menu key left over is not typed
      const std::string whole = way.way == Way::kSetText ? t.text : "12" + t.text;
      EXPECT_EQ(TextOf(edit), t.taken ? whole : "12");
      EXPECT_EQ(contract.dialog().seen.size(), t.taken ? 1u : 0u);
      if (!t.taken) EXPECT_EQ(SelectionOf(edit), (Selection{2, 2})) << "the caret stays put";
    }
  }
}

// A click from anywhere on a hidden or greyed control of any kind reaches nothing: no report,
// no change of its check, and the window goes on answering (a hidden radio button once made
// the system walk its group for ever).
TEST(Win32Site, HiddenAndGreyedControlsTakeNoClickFromAnyone) {
  const int ids[] = {tk::testing::kLineEdit, tk::testing::kNumberEdit, tk::testing::kRadioA,
                     tk::testing::kRadioB,   tk::testing::kCheck,      tk::testing::kPush,
                     tk::testing::kLabel};
  enum class Click { kBmClick, kMouse, kCommand };
  const Click clicks[] = {Click::kBmClick, Click::kMouse, Click::kCommand};
  for (const bool hidden : {true, false}) {
    for (const int id : ids) {
      for (const Click click : clicks) {
        SCOPED_TRACE(testing::Message() << (hidden ? "hidden " : "greyed ") << id << " click "
                                        << static_cast<int>(click));
        Win32Contract contract;
        ASSERT_TRUE(contract.built());
        ShowWindow(contract.window(), SW_SHOW);
        tk::Control& control = contract.At(id);
        hidden ? control.SetVisible(false) : control.SetEnabled(false);
        const bool checked = control.Checked();
        HWND item = contract.Item(id);
        Pump();
        contract.dialog().seen.clear();
        switch (click) {
          case Click::kBmClick:
            SendMessageA(item, BM_CLICK, 0, 0);
            break;
          case Click::kMouse:
            SendMessageA(item, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
            SendMessageA(item, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
            break;
          case Click::kCommand:
            SendMessageA(contract.window(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                         reinterpret_cast<LPARAM>(item));
            break;
        }
        Pump();
        EXPECT_EQ(contract.dialog().seen, std::vector<ContractDialog::Seen>{});
        EXPECT_EQ(control.Checked(), checked);
        EXPECT_EQ(control.Visible(), !hidden);
        EXPECT_EQ(control.Enabled(), hidden);
      }
    }
  }
}

// The guide is handed to the shell's viewer; where the shell starts none, to notepad.exe; a
// file that cannot be read starts nothing, so that the program says it is missing.
TEST(Win32Platform, ShowsAReadableTextFileInTheSystemsViewer) {
  char temp[MAX_PATH] = {};
  GetTempPathA(sizeof temp, temp);
  const std::string folder = std::string(temp) + "pipdesk_guide_test";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string guide = folder + "\\dice.txt";
  HANDLE file = CreateFileA(guide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  struct Launched {
    std::string file, parameters;
  };
  const struct {
    std::string path;
    bool shell_starts;
    bool shown;
    std::vector<Launched> launched;
  } cases[] = {
      {guide, true, true, {{guide, ""}}},
      {folder + "/dice.txt", true, true, {{guide, ""}}},  // "/" parts folders too
      {guide, false, true, {{guide, ""}, {"notepad.exe", "\"" + guide + "\""}}},
      {folder + "\\missing.txt", true, false, {}},
      {folder, true, false, {}},  // a folder is no text file
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::vector<Launched> launched;
    tk::win32::Win32Platform platform([&](const std::string& f, const std::string& p) {
      launched.push_back({f, p});
      return c.shell_starts || f == "notepad.exe";
    });
    EXPECT_EQ(platform.ShowTextFile(c.path), c.shown);
    EXPECT_EQ(launched.size(), c.launched.size());
    for (size_t i = 0; i < launched.size() && i < c.launched.size(); ++i) {
      EXPECT_EQ(launched[i].file, c.launched[i].file);
      EXPECT_EQ(launched[i].parameters, c.launched[i].parameters);
    }
  }
  DeleteFileA(guide.c_str());
  RemoveDirectoryA(folder.c_str());
}

// A clipboard block is read up to its first zero and never past its end, counted in
// characters: a block of 10 bytes holds 5 of them, whatever follows it in memory.
TEST(ClipboardText, ReadsTheBlockInCharactersToItsFirstZero) {
  const wchar_t memory[] =
      L"12345678\0"
      L"9";  // a block, what follows it, and more
  const struct {
    const wchar_t* chars;
    size_t bytes;
    std::wstring text;
  } cases[] = {
      {memory, 10, L"12345"},    {memory, 5, L"12"},  // an odd byte is no character
      {memory, 0, L""},          {memory, 2, L"1"},
      {memory, 18, L"12345678"}, {memory, 22, L"12345678"},  // to the zero inside
      {memory + 9, 2, L"9"},     {nullptr, 8, L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bytes << " bytes");
    EXPECT_EQ(tk::win32::TextOfBlock(c.chars, c.bytes), c.text);
  }
}

TEST(Win32Platform, ProgramFolderIsTheFolderOfTheRunningProgram) {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, sizeof self);
  const std::string path = self;
  tk::win32::Win32Platform platform;
  EXPECT_EQ(platform.ProgramFolder(), path.substr(0, path.find_last_of('\\')));
}

// Runs every message waiting for this thread through the dialog manager of `dialog`, as the
// modal loop does.
void PumpDialog(HWND dialog) {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (IsDialogMessageA(dialog, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// Keys as the system queues them to the focused control, through the dialog manager; Shift
// held in this thread's keyboard state for Shift+Tab.
class Win32Keys : public tk::testing::keyboard::KeyboardUser {
 public:
  void Press(tk::DialogSite& site, tk::testing::keyboard::Key key) override {
    using Key = tk::testing::keyboard::Key;
    const WPARAM vk = key == Key::Tab || key == Key::ShiftTab ? VK_TAB
                      : key == Key::Up                        ? VK_UP
                      : key == Key::Down                      ? VK_DOWN
                      : key == Key::Left                      ? VK_LEFT
                                                              : VK_RIGHT;
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    const BYTE shift = keys[VK_SHIFT];
    keys[VK_SHIFT] = key == Key::ShiftTab ? 0x80 : 0;
    SetKeyboardState(keys);
    HWND target = GetFocus();
    PostMessageA(target, WM_KEYDOWN, vk, 1);
    PostMessageA(target, WM_KEYUP, vk, 0xC0000001);
    PumpDialog(Window(site));
    keys[VK_SHIFT] = shift;
    SetKeyboardState(keys);
  }
  int Focused(tk::DialogSite& site) override {
    HWND focus = GetFocus();
    for (size_t i = 0; i < site.Template().controls.size(); ++i)
      if (ItemAt(site, i) == focus) return static_cast<int>(i);
    return -1;
  }
  // What the system draws a focus mark from: the focus on a button (its dotted rectangle) or an
  // edit (its caret), never a frame or a caption, with the keyboard cues not hiding it. Wine
  // reports no caret's owner and its window surfaces are not read back reliably after the
  // focus has been taken away, so the mark is judged from that state, not from pixels.
  bool ShowsFocusMark(tk::DialogSite& site) override {
    const int at = Focused(site);
    if (at < 0) return false;
    const tk::ControlTemplate& row = site.Template().controls[static_cast<size_t>(at)];
    HWND focus = ItemAt(site, static_cast<size_t>(at));
    if (row.kind == tk::ControlKind::GroupBox || row.kind == tk::ControlKind::Static) return false;
    return (SendMessageA(focus, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) == 0;
  }
  // The window is brought to the front first, as the one a person types into.
  void WhileRunning(tk::DialogSite& site, std::function<void()> step) override {
    user_.WhileRunning(site, [&site, step = std::move(step)] {
      SetForegroundWindow(Window(site));
      PumpDialog(Window(site));
      step();
    });
  }

 private:
  static HWND Window(tk::DialogSite& site) {
    return static_cast<HWND>(static_cast<tk::win32::Win32Site&>(site).window());
  }
  static HWND ItemAt(tk::DialogSite& site, size_t index) {
    return static_cast<HWND>(
        static_cast<tk::win32::Win32Site&>(site).Item(site.Template().controls[index].id));
  }
  Win32User user_;
};

TEST(Keyboard, Win32RealisationKeepsTheModel) {
  tk::win32::Win32Platform platform;
  Win32Keys keys;
  tk::testing::keyboard::ExpectKeyboardModel(platform, keys);
}

// Live-region changes seen by a hook of this process, as a screen reader sees them.
std::vector<HWND> live_changes;

void CALLBACK OnLiveChange(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                           DWORD) {
  if (event == EVENT_OBJECT_LIVEREGIONCHANGED && object == OBJID_CLIENT && child == CHILDID_SELF)
    live_changes.push_back(window);
}

// Where the system has no automation notification (Wine, Windows before 10 1709), an
// announcement is a live region's change, whose object holds the words.
TEST(Announce, ARollsTotalIsToldAsALiveRegionChange) {
  Win32Contract contract;
  ASSERT_TRUE(contract.built());
  HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                      OnLiveChange, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  live_changes.clear();
  HWND focus = GetFocus();
  contract.dialog().site()->Announce("Total = 10, Average = 3.3333");
  contract.dialog().site()->Announce("Total = 4, Average = 4.0000");
  Pump();
  UnhookWinEvent(hook);
  auto& site = static_cast<tk::win32::Win32Site&>(*contract.dialog().site());
  HWND announcer = static_cast<HWND>(site.announcer());
  ASSERT_NE(announcer, nullptr) << "Wine has no automation notification";
  EXPECT_EQ(live_changes, (std::vector<HWND>{announcer, announcer}));
  EXPECT_EQ(TextOf(announcer), "Total = 4, Average = 4.0000");
  EXPECT_EQ(GetParent(announcer), contract.window());
  EXPECT_EQ(GetFocus(), focus) << "the focus stays where it was";
  EXPECT_FALSE(GetWindowLongA(announcer, GWL_STYLE) & WS_TABSTOP);
}

}  // namespace
