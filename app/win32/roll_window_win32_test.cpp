// The dice panel on real Win32 controls, in this process: what only the Win32 realisation can
// get wrong. Each check compares the real window with the same panel in memory after the same
// user actions, so the panel's own behaviour is not restated here.
#include "toolkit/win32/win32_site.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "panel/panel_test_util.h"
#include "panel/resource.h"
#include "panel/roll_dlg.h"
#include "panel/roll_template.h"
#include "toolkit/icon.h"

#include <windows.h>

namespace {

using panel_test::OpenPanel;

// Every message box that opens while it lives is recorded and dismissed with OK at once.
class BoxCatcher {
 public:
  struct Box {
    HWND owner;
    std::string text, caption;
  };
  BoxCatcher() {
    catcher_ = this;
    hook_ = SetWindowsHookExA(WH_CBT, Hook, nullptr, GetCurrentThreadId());
  }
  ~BoxCatcher() {
    UnhookWindowsHookEx(hook_);
    catcher_ = nullptr;
  }
  BoxCatcher(const BoxCatcher&) = delete;
  BoxCatcher& operator=(const BoxCatcher&) = delete;
  const std::vector<Box>& boxes() const { return boxes_; }

 private:
  static std::string TextOf(HWND window) {
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
  }
  static LRESULT CALLBACK Hook(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HCBT_ACTIVATE && catcher_) {
      HWND box = reinterpret_cast<HWND>(wparam);
      char cls[32] = {};
      GetClassNameA(box, cls, sizeof cls);
      HWND text = GetDlgItem(box, 0xFFFF);  // the message box's text
      if (std::string(cls) == "#32770" && text) {
        catcher_->boxes_.push_back({GetWindow(box, GW_OWNER), TextOf(text), TextOf(box)});
        PostMessageA(box, WM_COMMAND, IDOK, 0);
      }
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }
  static inline BoxCatcher* catcher_ = nullptr;
  HHOOK hook_;
  std::vector<Box> boxes_;
};

// Runs every message waiting for this thread.
void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// The dice panel built on Win32 controls and initialised as DoModal does, shown and active;
// the same panel in memory beside it as the reference.
class Win32Panel {
 public:
  Win32Panel() {
    dlg_ = std::make_unique<CRollDlg>(nullptr);
    auto site = platform_.CreateSite(res::kRollDialog, *dlg_);
    site_.reset(static_cast<tk::win32::Win32Site*>(site.release()));
    if (!site_) return;
    dlg_->Attach(*site_);
    ShowWindow(window(), SW_SHOW);
    SetForegroundWindow(window());
    Pump();
  }
  ~Win32Panel() {
    dlg_->Detach();
    site_.reset();
  }
  Win32Panel(const Win32Panel&) = delete;
  Win32Panel& operator=(const Win32Panel&) = delete;

  HWND window() const { return static_cast<HWND>(site_->window()); }
  HWND Item(int id) const { return static_cast<HWND>(site_->Item(id)); }
  tk::win32::Win32Site& site() { return *site_; }
  CRollDlg& dlg() { return *dlg_; }
  OpenPanel& reference() { return reference_; }

  // A click on a button, on both panels.
  void Click(int id) {
    SendMessageA(Item(id), BM_CLICK, 0, 0);
    Pump();
    reference_.site().Click(id);
  }
  // Keystrokes into an edit, on both panels.
  void Type(int id, const std::string& keys) {
    SetFocus(Item(id));
    for (char key : keys) {
      SendMessageA(Item(id), WM_CHAR, static_cast<unsigned char>(key), 0);
      Pump();
    }
    reference_.site().Type(id, keys);
  }
  // Selects an edit's whole text and deletes it, on both panels.
  void Empty(int id) {
    SetFocus(Item(id));
    SendMessageA(Item(id), EM_SETSEL, 0, -1);
    SendMessageA(Item(id), WM_CLEAR, 0, 0);
    Pump();
    reference_.site().ClearEdit(id);
  }

  // Every control's text, check state, visibility and enabled state agree with the reference.
  void ExpectSameAsReference(const char* when) {
    for (size_t i = 0; i < res::kRollControls.size(); ++i) {
      const tk::Control& real = site_->At(i);
      const tk::Control& mem = reference_.site().At(i);
      const std::string where = std::string(when) + ": control #" + std::to_string(i + 1) + " (" +
                                std::string(real.Row().name) + ")";
      EXPECT_EQ(real.Text(), mem.Text()) << where;
      EXPECT_EQ(real.Checked(), mem.Checked()) << where;
      EXPECT_EQ(real.Visible(), mem.Visible()) << where;
      EXPECT_EQ(real.Enabled(), mem.Enabled()) << where;
      // What the system itself shows agrees with what the control reports.
      const HWND shown =
          static_cast<HWND>(static_cast<const tk::win32::Win32Control&>(real).window());
      EXPECT_EQ(IsWindowVisible(shown) != FALSE, real.Visible()) << where;
    }
  }

 private:
  OpenPanel reference_;  // registers the icon id first, as pipdesk's main does
  tk::win32::Win32Platform platform_;
  std::unique_ptr<CRollDlg> dlg_;
  std::unique_ptr<tk::win32::Win32Site> site_;
};

std::string TextOf(HWND window) {
  const int length = GetWindowTextLengthA(window);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), length + 1)));
  return text;
}

TEST(Win32Panel, StartsWithEveryControlAsThePanelLeftIt) {
  Win32Panel panel;
  ASSERT_NE(panel.window(), nullptr);
  EXPECT_TRUE(IsWindowVisible(panel.window()));
  EXPECT_EQ(TextOf(panel.window()), std::string(res::kDialogCaption));
  panel.ExpectSameAsReference("start-up");
  // The template's font is there, and the window is 254 x 210 dialog units of it.
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(panel.window(), WM_GETFONT, 0, 0));
  ASSERT_NE(font, nullptr);
  HDC dc = GetDC(panel.window());
  HGDIOBJ old = SelectObject(dc, font);
  char face[LF_FACESIZE] = {};
  GetTextFaceA(dc, sizeof face, face);
  SelectObject(dc, old);
  ReleaseDC(panel.window(), dc);
  EXPECT_STREQ(face, "Tahoma");
  RECT units{0, 0, 254, 210}, client{};
  MapDialogRect(panel.window(), &units);
  GetClientRect(panel.window(), &client);
  EXPECT_EQ(client.right, units.right);
  EXPECT_EQ(client.bottom, units.bottom);
  // The parameters line reaches the edit with its "\r\r\n" as it is.
  EXPECT_EQ(TextOf(panel.Item(res::IDC_PARAMS)),
            "roll 1  6-sided dice \r\r\n     +0/die      +0/roll ");
}

// The created windows are the system's own controls with the template's styles.
TEST(Win32Panel, ControlsAreTheSystemsButtonsEditsAndStatics) {
  struct Case {
    int id;
    const char* cls;
    DWORD style_mask, style;
  };
  const Case cases[] = {
      {res::IDC_SIZE_FIRST, "Button", BS_TYPEMASK | BS_PUSHLIKE, BS_AUTORADIOBUTTON | BS_PUSHLIKE},
      {res::IDC_ROLL_MINUS, "Button", BS_TYPEMASK | BS_PUSHLIKE, BS_AUTORADIOBUTTON | BS_PUSHLIKE},
      {res::IDC_SIZE_COL_ON, "Button", BS_TYPEMASK | BS_LEFTTEXT, BS_AUTOCHECKBOX | BS_LEFTTEXT},
      {res::IDC_SIZE_MULT_ON, "Button", BS_TYPEMASK, BS_AUTOCHECKBOX},
      // The dialog manager moves the default-button look to whichever push button has the focus.
      {res::IDC_ROLL, "Button", BS_TYPEMASK & ~BS_DEFPUSHBUTTON, BS_PUSHBUTTON},
      {res::IDC_SIZE_FRAME, "Button", BS_TYPEMASK, BS_GROUPBOX},
      {res::IDC_SIZE_MULT, "Edit", ES_NUMBER | ES_MULTILINE | ES_AUTOHSCROLL,
       ES_NUMBER | ES_AUTOHSCROLL},
      {res::IDC_RESULTS, "Edit", ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_HSCROLL,
       ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_HSCROLL},
      {res::IDC_SIZE_CAPTION, "Static", SS_TYPEMASK, SS_LEFT},
  };
  Win32Panel panel;
  ASSERT_NE(panel.window(), nullptr);
  for (const Case& c : cases) {
    char cls[32] = {};
    GetClassNameA(panel.Item(c.id), cls, sizeof cls);
    EXPECT_STRCASEEQ(cls, c.cls) << c.id;
    const auto style = static_cast<DWORD>(GetWindowLongA(panel.Item(c.id), GWL_STYLE));
    EXPECT_EQ(style & c.style_mask, c.style) << c.id;
  }
}

TEST(Win32Panel, ClicksReachThePanelAndTheResultsComeBack) {
  Win32Panel panel;
  ASSERT_NE(panel.window(), nullptr);
  panel.Click(res::IDC_SIZE_FIRST + 8);    // "20"
  panel.Click(res::IDC_COUNT_FIRST + 11);  // "20" dice: more than one line of results
  panel.Click(res::IDC_ROLL_ADD_COL_ON);
  panel.Click(res::IDC_ROLL_MINUS);
  panel.ExpectSameAsReference("after the clicks");
  EXPECT_NE(TextOf(panel.Item(res::IDC_PARAMS)).find("20-sided"), std::string::npos);

  // The same seed before each roll: the same dice on both panels.
  dice::srand(4711);
  SendMessageA(panel.Item(res::IDC_ROLL), BM_CLICK, 0, 0);
  Pump();
  dice::srand(4711);
  panel.reference().site().Click(res::IDC_ROLL);
  panel.ExpectSameAsReference("after Roll 'em");
  const std::string results = TextOf(panel.Item(res::IDC_RESULTS));
  EXPECT_NE(results.find("\r\r\n"), std::string::npos);
  EXPECT_TRUE(panel_test::ParseResults(results).well_formed) << results;
}

TEST(Win32Panel, TypingPast250ShowsOneBoxAndLeaves250) {
  Win32Panel panel;
  ASSERT_NE(panel.window(), nullptr);
  panel.Click(res::IDC_SIZE_MULT_ON);
  panel.Empty(res::IDC_SIZE_MULT);
  BoxCatcher catcher;
  panel.Type(res::IDC_SIZE_MULT, "3x0-0");  // the edit refuses the letter and the sign
  ASSERT_EQ(catcher.boxes().size(), 1u);
  ASSERT_EQ(panel.reference().site().messages().size(), 1u);
  EXPECT_EQ(catcher.boxes()[0].owner, panel.window());
  EXPECT_EQ(catcher.boxes()[0].text, panel.reference().site().messages()[0].text);
  EXPECT_EQ(catcher.boxes()[0].caption, "Oh Oh");
  EXPECT_EQ(TextOf(panel.Item(res::IDC_SIZE_MULT)), "250");
  panel.ExpectSameAsReference("after typing 300");
}

TEST(Win32Panel, ClearRestoresTheStartUpState) {
  Win32Panel panel;
  ASSERT_NE(panel.window(), nullptr);
  panel.Click(res::IDC_COUNT_MULT_ON);
  panel.Type(res::IDC_COUNT_MULT, "7");
  panel.Click(res::IDC_DIE_ADD_COL_ON);
  panel.Click(res::IDC_DIE_ADD_FIRST + 4);
  panel.Click(res::IDC_ROLL);
  BoxCatcher catcher;
  panel.Click(res::IDC_CLEAR);
  EXPECT_TRUE(catcher.boxes().empty());
  panel.ExpectSameAsReference("after Clear");
  EXPECT_EQ(TextOf(panel.Item(res::IDC_COUNT_MULT)), "1");
  EXPECT_EQ(TextOf(panel.Item(res::IDC_RESULTS)), "");
}

TEST(Win32Panel, WindowCarriesTheProgramsIconBigAndSmall) {
  Win32Panel panel;
  ASSERT_NE(panel.window(), nullptr);
  const HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(res::IDR_MAINFRAME));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(panel.window(), WM_GETICON, ICON_BIG, 0)), icon);
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(panel.window(), WM_GETICON, ICON_SMALL, 0)), icon);
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(panel.window(), WM_QUERYDRAGICON, 0, 0)), icon);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  BITMAP mask{};
  GetObjectA(info.hbmMask, sizeof mask, &mask);
  EXPECT_EQ(mask.bmWidth, GetSystemMetrics(SM_CXICON));
  DeleteObject(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
}

// A paint request while minimised is painted by the panel (its icon on the erased
// background); otherwise it is left to the dialog manager's own painting.
TEST(Win32Panel, MinimisedWindowPaintsItsIconAndRestores) {
  Win32Panel panel;
  ASSERT_NE(panel.window(), nullptr);
  InvalidateRect(panel.window(), nullptr, TRUE);
  EXPECT_EQ(panel.site().HandleMessage(WM_PAINT, 0, 0), FALSE);
  ShowWindow(panel.window(), SW_MINIMIZE);
  Pump();
  EXPECT_TRUE(panel.site().IsIconic());
  InvalidateRect(panel.window(), nullptr, TRUE);
  EXPECT_EQ(panel.site().HandleMessage(WM_PAINT, 0, 0), TRUE);
  ShowWindow(panel.window(), SW_RESTORE);
  Pump();
  EXPECT_FALSE(panel.site().IsIconic());
  panel.ExpectSameAsReference("after minimising and restoring");
}

// Esc, the close button and Exit each end the modal run with IDCANCEL (2); the help command
// (F1) before them changes nothing.
TEST(Win32Panel, EscCloseAndExitEndTheRunWithCancel) {
  struct Case {
    const char* what;
    void (*act)(Win32Panel&);
  };
  const Case cases[] = {
      {"Esc",
       [](Win32Panel& p) {
         SetFocus(p.Item(res::IDC_ROLL));
         PostMessageA(p.Item(res::IDC_ROLL), WM_KEYDOWN, VK_ESCAPE, 0);
       }},
      {"Esc in the results box, which wants every key",
       [](Win32Panel& p) {
         SetFocus(p.Item(res::IDC_RESULTS));
         PostMessageA(p.Item(res::IDC_RESULTS), WM_KEYDOWN, VK_ESCAPE, 0);
       }},
      {"close", [](Win32Panel& p) { PostMessageA(p.window(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
      {"Exit", [](Win32Panel& p) { PostMessageA(p.Item(IDCANCEL), BM_CLICK, 0, 0); }},
  };
  for (const Case& c : cases) {
    Win32Panel panel;
    ASSERT_NE(panel.window(), nullptr);
    BoxCatcher catcher;
    PostMessageA(panel.window(), WM_HELP, 0, 0);
    PostMessageA(panel.window(), WM_COMMAND, tk::ID_HELP, 0);
    c.act(panel);
    EXPECT_EQ(panel.site().RunModal(), 2) << c.what;
    EXPECT_TRUE(catcher.boxes().empty()) << c.what;
  }
}

// Runs every message waiting for this thread as a modal run does: the dialog manager sees the
// keys first.
void DialogPump(HWND dialog) {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (IsDialogMessageA(dialog, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

// Return rolls from each kind of control that takes the focus (none of them a push button):
// Roll 'em is the dialog's default button, while the template's push buttons all carry the
// default look.
TEST(Win32Panel, ReturnRollsFromEveryKindOfControl) {
  const struct {
    const char* what;
    int shown_by;  // a check box that shows the control first, or 0
    int id;
  } cases[] = {
      {"value button", 0, res::IDC_SIZE_FIRST + 3},
      {"check box", 0, res::IDC_SIZE_COL_ON},
      {"multiplier edit", res::IDC_SIZE_MULT_ON, res::IDC_SIZE_MULT},
      {"sign button", res::IDC_DIE_ADD_COL_ON, res::IDC_DIE_PLUS},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Win32Panel panel;
    ASSERT_NE(panel.window(), nullptr);
    if (c.shown_by) panel.Click(c.shown_by);
    SetFocus(panel.Item(c.id));
    ASSERT_EQ(GetFocus(), panel.Item(c.id));
    dice::srand(4711);
    PostMessageA(panel.Item(c.id), WM_KEYDOWN, VK_RETURN, 0x001C0001);
    PostMessageA(panel.Item(c.id), WM_KEYUP, VK_RETURN, 0xC01C0001);
    DialogPump(panel.window());
    dice::srand(4711);
    panel.reference().site().Click(res::IDC_ROLL);
    EXPECT_FALSE(TextOf(panel.Item(res::IDC_RESULTS)).empty());
    panel.ExpectSameAsReference("after Return");
  }
}

// The relative luminance of a colour (sRGB).
double Luminance(COLORREF c) {
  auto channel = [](int v) {
    const double x = v / 255.0;
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) +
         0.0722 * channel(GetBValue(c));
}

// The client area of `control` (inside any frame of its own) in the client area of `dialog`.
RECT ClientRectIn(HWND dialog, HWND control) {
  RECT r{};
  GetClientRect(control, &r);
  MapWindowPoints(control, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The colour that covers most of the inside of a control as the window shows it (3 pixels of
// bevel left out), read from the window's own pixels.
COLORREF FaceColour(HWND dialog, HWND control) {
  const RECT r = ClientRectIn(dialog, control);
  HDC dc = GetDC(dialog);
  std::map<COLORREF, int> counts;
  for (LONG y = r.top + 3; y < r.bottom - 3; ++y)
    for (LONG x = r.left + 3; x < r.right - 3; ++x) ++counts[GetPixel(dc, x, y)];
  ReleaseDC(dialog, dc);
  COLORREF most = 0;
  int seen = 0;
  for (const auto& [colour, n] : counts)
    if (n > seen) most = colour, seen = n;
  return most;
}

// The chosen value and sign stand out from the other buttons by at least 3:1 in contrast, on
// the rendered pixels; the chosen one stays sunken (its bevel's top left is the shadow).
TEST(Win32Panel, ChosenValueAndSignStandOutByAtLeastThreeToOne) {
  Win32Panel panel;
  ASSERT_NE(panel.window(), nullptr);
  panel.Click(res::IDC_DIE_ADD_COL_ON);
  SetFocus(panel.Item(res::IDC_ROLL));
  RedrawWindow(panel.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump();
  const struct {
    const char* what;
    int chosen, other;
  } cases[] = {{"size", res::IDC_SIZE_FIRST + 3, res::IDC_SIZE_FIRST + 4},
               {"count", res::IDC_COUNT_FIRST, res::IDC_COUNT_FIRST + 1},
               {"per-die sign", res::IDC_DIE_PLUS, res::IDC_DIE_MINUS}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(SendMessageA(panel.Item(c.chosen), BM_GETCHECK, 0, 0), BST_CHECKED);
    ASSERT_EQ(SendMessageA(panel.Item(c.other), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    const double a = Luminance(FaceColour(panel.window(), panel.Item(c.chosen)));
    const double b = Luminance(FaceColour(panel.window(), panel.Item(c.other)));
    const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    EXPECT_GE(ratio, 3.0) << std::hex << FaceColour(panel.window(), panel.Item(c.chosen)) << " on "
                          << FaceColour(panel.window(), panel.Item(c.other));
    const RECT r = ClientRectIn(panel.window(), panel.Item(c.chosen));
    HDC dc = GetDC(panel.window());
    const COLORREF top_left = GetPixel(dc, r.left, r.top);
    const COLORREF bottom_right = GetPixel(dc, r.right - 1, r.bottom - 1);
    ReleaseDC(panel.window(), dc);
    EXPECT_EQ(top_left, GetSysColor(COLOR_BTNSHADOW)) << "sunken";
    EXPECT_EQ(bottom_right, GetSysColor(COLOR_BTNHIGHLIGHT)) << "sunken";
  }
}

// The window opens centred on the work area of its monitor, wholly on it, and a maximise
// request from any program leaves its fixed size and place as they are.
TEST(Win32Panel, OpensCentredOnTheWorkAreaAndStaysUnmaximised) {
  Win32Panel panel;
  ASSERT_NE(panel.window(), nullptr);
  RECT frame{}, work{};
  GetWindowRect(panel.window(), &frame);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoA(MonitorFromWindow(panel.window(), MONITOR_DEFAULTTOPRIMARY), &monitor);
  work = monitor.rcWork;
  EXPECT_GE(frame.left, work.left);
  EXPECT_GE(frame.top, work.top);
  EXPECT_LE(frame.right, work.right);
  EXPECT_LE(frame.bottom, work.bottom);
  EXPECT_LE(std::abs((frame.left - work.left) - (work.right - frame.right)), 1);
  EXPECT_LE(std::abs((frame.top - work.top) - (work.bottom - frame.bottom)), 1);

  SendMessageA(panel.window(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  Pump();
  RECT after{};
  GetWindowRect(panel.window(), &after);
  EXPECT_FALSE(IsZoomed(panel.window()));
  EXPECT_TRUE(EqualRect(&after, &frame));
}

// The template index of the control that has the focus in `panel`, or -1.
int FocusedIndex(Win32Panel& panel) {
  HWND focus = GetFocus();
  for (size_t i = 0; i < res::kRollControls.size(); ++i)
    if (panel.Item(res::kRollControls[i].id) == focus) return static_cast<int>(i);
  return -1;
}

// One key at the focused control, through the dialog manager, Shift held for Shift+Tab.
void PressKey(Win32Panel& panel, WPARAM key, bool shift = false) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  const BYTE was = keys[VK_SHIFT];
  keys[VK_SHIFT] = shift ? 0x80 : 0;
  SetKeyboardState(keys);
  PostMessageA(GetFocus(), WM_KEYDOWN, key, 1);
  PostMessageA(GetFocus(), WM_KEYUP, key, 0xC0000001);
  DialogPump(panel.window());
  keys[VK_SHIFT] = was;
  SetKeyboardState(keys);
}

// The start-up panel as the dialog manager once took it had 17 stops, the four frames among
// them and the focus first on "Size:"; now each column is one stop at its choice and no frame
// takes the focus: 13 stops, the first the chosen size.
TEST(Win32PanelKeys, TheStartUpPanelHasThirteenStopsFromTheChosenSize) {
  Win32Panel panel;
  ASSERT_NE(panel.window(), nullptr);
  std::vector<int> walk, back;
  // The walk runs inside the modal run, where the window has set its first focus.
  struct Walk {
    Win32Panel* panel;
    std::vector<int>* walk;
    std::vector<int>* back;
  };
  static Walk at;
  at = Walk{&panel, &walk, &back};
  SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    at.walk->push_back(FocusedIndex(*at.panel));
    for (int i = 0; i < 13; ++i) {
      PressKey(*at.panel, VK_TAB);
      at.walk->push_back(FocusedIndex(*at.panel));
    }
    PressKey(*at.panel, VK_UP);  // from "6" to "4", chosen
    at.back->push_back(FocusedIndex(*at.panel));
    for (int i = 0; i < 2; ++i) {
      PressKey(*at.panel, VK_TAB, true);
      at.back->push_back(FocusedIndex(*at.panel));
    }
    at.panel->site().EndModal(2);
  });
  EXPECT_EQ(panel.site().RunModal(), 2);
  // "6", "1", the parameters, the results, Roll 'em, Exit, the two multiplier boxes, the four
  // Enable boxes and Clear, then round to "6".
  EXPECT_EQ(walk, (std::vector<int>{4, 26, 43, 45, 46, 47, 48, 49, 64, 65, 66, 67, 74, 4}));
  EXPECT_EQ(back, (std::vector<int>{3, 74, 67}));
  EXPECT_EQ(SendMessageA(panel.Item(res::IDC_SIZE_FIRST + 2), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(TextOf(panel.Item(res::IDC_PARAMS)),
            "roll 1  4-sided dice \r\r\n     +0/die      +0/roll ");
}

}  // namespace
