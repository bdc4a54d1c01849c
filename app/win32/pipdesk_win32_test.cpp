// pipdesk.exe as a whole program under Wine: its window opens whatever the command line says,
// and Esc or the window's close button ends it with status 0.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "panel/resource.h"
#include "panel/roll_template.h"
#include "toolkit/win32/win32_process.h"

#include <windows.h>

// After the panel's headers: it includes windows.h, whose macros clash with their names.
#include "app/win32/pipdesk_outside.h"

namespace {

using pipdesk_outside::EndsWithTheTest;
using pipdesk_outside::FindBox;
using pipdesk_outside::ItemText;
using pipdesk_outside::StartPipdesk;
using tk::win32::Started;

TEST(PipdeskProcess, OpensItsWindowAndEndsWithStatus0OnEscOrClose) {
  struct Case {
    const char* what;
    const char* arguments;
    UINT message;
    WPARAM wparam;
  };
  const Case cases[] = {
      {"Esc", "", WM_KEYDOWN, VK_ESCAPE},
      {"close button", "-style nothing /D:3 /?", WM_SYSCOMMAND, SC_CLOSE},
  };
  for (const Case& c : cases) {
    Started run = StartPipdesk(c.arguments);
    EndsWithTheTest ends{run};
    ASSERT_NE(run.process, nullptr) << c.what;
    ASSERT_NE(run.window, nullptr) << c.what;
    HWND window = static_cast<HWND>(run.window);
    char params[128] = {};
    GetDlgItemTextA(window, res::IDC_PARAMS, params, sizeof params);
    EXPECT_STREQ(params, "roll 1  6-sided dice \r\r\n     +0/die      +0/roll ") << c.what;
    PostMessageA(window, c.message, c.wparam, 0);
    EXPECT_EQ(tk::win32::WaitForExit(run, 20000), 0) << c.what;
  }
}

// The text of `window` (another program's too).
std::string TextOf(HWND window) {
  char text[512] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// True when `window` answers a message within five seconds.
bool Answers(HWND window) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result) != 0;
}

// Clicks sent by another program, in every form, to hidden and greyed controls of every kind
// change nothing and never hang the window (a click on a hidden per-roll sign button did).
TEST(PipdeskProcess, ClicksFromOutsideOnHiddenOrGreyedControlsChangeNothing) {
  Started run = StartPipdesk();
  EndsWithTheTest ends{run};
  ASSERT_NE(run.window, nullptr);
  HWND window = static_cast<HWND>(run.window);
  // Hidden at start: both addend columns with their signs and both multiplier edits.
  const int hidden[] = {res::IDC_ROLL_PLUS, res::IDC_ROLL_MINUS, res::IDC_DIE_PLUS,
                        res::IDC_DIE_ADD_FIRST + 3, res::IDC_SIZE_MULT};
  // Greyed here from outside, one of each kind; the frames and captions are greyed at start.
  const int greyed[] = {res::IDC_SIZE_FIRST + 4, res::IDC_SIZE_COL_ON, res::IDC_ROLL, IDCANCEL,
                        res::IDC_SIZE_FRAME,     res::IDC_SIZE_CAPTION};
  for (int id : greyed) EnableWindow(GetDlgItem(window, id), FALSE);
  const std::string params = ItemText(window, res::IDC_PARAMS);
  std::vector<int> targets(std::begin(hidden), std::end(hidden));
  targets.insert(targets.end(), std::begin(greyed), std::end(greyed));
  for (int id : targets) {
    SCOPED_TRACE(id);
    HWND item = GetDlgItem(window, id);
    ASSERT_NE(item, nullptr);
    DWORD_PTR result = 0;
    EXPECT_NE(SendMessageTimeoutA(item, BM_CLICK, 0, 0, SMTO_NORMAL, 5000, &result), 0u);
    EXPECT_NE(SendMessageTimeoutA(item, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3), SMTO_NORMAL,
                                  5000, &result),
              0u);
    EXPECT_NE(
        SendMessageTimeoutA(item, WM_LBUTTONUP, 0, MAKELPARAM(3, 3), SMTO_NORMAL, 5000, &result),
        0u);
    EXPECT_NE(SendMessageTimeoutA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                                  reinterpret_cast<LPARAM>(item), SMTO_NORMAL, 5000, &result),
              0u);
    ASSERT_TRUE(Answers(window));
  }
  EXPECT_EQ(ItemText(window, res::IDC_PARAMS), params);
  EXPECT_EQ(ItemText(window, res::IDC_RESULTS), "");
  for (int id : hidden) EXPECT_FALSE(IsWindowVisible(GetDlgItem(window, id))) << id;
  EXPECT_EQ(WaitForSingleObject(run.process, 0), static_cast<DWORD>(WAIT_TIMEOUT))
      << "a click on the greyed Exit ended the program";
  EnableWindow(GetDlgItem(window, IDCANCEL), TRUE);
  PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(tk::win32::WaitForExit(run, 20000), 0);
}

// pipdesk.exe opens centred on the work area and stays so after a maximise request from
// outside; F1 without a guide beside the program says where the guide was looked for.
TEST(PipdeskProcess, OpensCentredAndF1SaysAMissingGuideIsMissing) {
  Started run = StartPipdesk();
  EndsWithTheTest ends{run};
  ASSERT_NE(run.window, nullptr);
  HWND window = static_cast<HWND>(run.window);
  RECT frame{}, work{};
  GetWindowRect(window, &frame);
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_LE(std::abs((frame.left - work.left) - (work.right - frame.right)), 1);
  EXPECT_LE(std::abs((frame.top - work.top) - (work.bottom - frame.bottom)), 1);
  PostMessageA(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  ASSERT_TRUE(Answers(window));
  RECT after{};
  GetWindowRect(window, &after);
  EXPECT_TRUE(EqualRect(&after, &frame));
  EXPECT_FALSE(IsZoomed(window));

  // F1 as a key of the keyboard, into the window in front.
  SetForegroundWindow(window);
  INPUT keys[2] = {};
  for (INPUT& key : keys) {
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = VK_F1;
  }
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ASSERT_EQ(SendInput(2, keys, sizeof(INPUT)), 2u);
  HWND box = FindBox(run.id, window, 10000);
  ASSERT_NE(box, nullptr);
  const std::string exe = tk::win32::WindowsPath(PIPDESK_EXE);
  EXPECT_EQ(TextOf(GetDlgItem(box, 0xFFFF)),
            "The guide cannot be found: " + exe.substr(0, exe.find_last_of('\\')) + "\\dice.txt");
  EXPECT_EQ(TextOf(box), "Oh Oh");
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(Answers(window));
  PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(tk::win32::WaitForExit(run, 20000), 0);
}

// Another program's text set into a multiplier edit goes in only when it is digits that fit:
// "-5" once made 1-sided dice without a message.
TEST(PipdeskProcess, TextsSetFromOutsideIntoAMultiplierEditAreJudged) {
  Started run = StartPipdesk();
  EndsWithTheTest ends{run};
  ASSERT_NE(run.window, nullptr);
  HWND window = static_cast<HWND>(run.window);
  DWORD_PTR result = 0;
  SendMessageTimeoutA(GetDlgItem(window, res::IDC_SIZE_MULT_ON), BM_CLICK, 0, 0, SMTO_NORMAL, 5000,
                      &result);
  ASSERT_TRUE(IsWindowVisible(GetDlgItem(window, res::IDC_SIZE_MULT)));
  const std::string params = ItemText(window, res::IDC_PARAMS);
  const struct {
    const char* text;
    const char* after;
  } cases[] = {{"-5", "1"}, {"abc", "1"}, {" 4", "1"}, {"+7", "1"}, {"3", "3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SendMessageTimeoutA(GetDlgItem(window, res::IDC_SIZE_MULT), WM_SETTEXT, 0,
                        reinterpret_cast<LPARAM>(c.text), SMTO_NORMAL, 5000, &result);
    EXPECT_EQ(ItemText(window, res::IDC_SIZE_MULT), c.after);
    if (std::string(c.after) == "1") EXPECT_EQ(ItemText(window, res::IDC_PARAMS), params);
  }
  EXPECT_NE(ItemText(window, res::IDC_PARAMS).find("18-sided"), std::string::npos)
      << ItemText(window, res::IDC_PARAMS);
  EXPECT_EQ(FindBox(run.id, window, 0), nullptr) << "no message box";
  PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(tk::win32::WaitForExit(run, 20000), 0);
}

}  // namespace
