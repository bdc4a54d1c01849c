// pipdesk.exe under Wine, walked by the keyboard as a person walks it: at every stop the
// control that has the focus shows a mark on the screen, and the mark goes with the focus.
// The pixels are read back from the desktop (the screen's device context), the keys are real
// key input into the window in front.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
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

// How long one wait for the screen or the program may take before it counts as a failure:
// only a stuck run reaches it.
constexpr unsigned kPatienceMs = 10000;

// What the screen shows of a window, frame included: its pixels row by row (0x00RRGGBB).
struct Picture {
  RECT place{};  // on the screen
  std::vector<DWORD> pixels;
  bool operator==(const Picture&) const = default;
};

// The pixels of `window` as the desktop shows them now.
Picture Capture(HWND window) {
  Picture picture;
  GetWindowRect(window, &picture.place);
  const int w = picture.place.right - picture.place.left;
  const int h = picture.place.bottom - picture.place.top;
  if (w <= 0 || h <= 0) return picture;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, w, h, screen, picture.place.left, picture.place.top, SRCCOPY);
    GdiFlush();
    const auto* first = static_cast<const DWORD*>(bits);
    picture.pixels.assign(first, first + static_cast<size_t>(w) * static_cast<size_t>(h));
    for (DWORD& pixel : picture.pixels) pixel &= 0xFFFFFF;
    SelectObject(memory, old);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return picture;
}

// The pixels of `control` (its whole window rectangle) in `picture`, row by row; empty when
// the picture does not hold it.
std::vector<DWORD> PartOf(const Picture& picture, HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  const LONG width = picture.place.right - picture.place.left;
  const LONG height = picture.place.bottom - picture.place.top;
  if (picture.pixels.size() != static_cast<size_t>(width * height)) return {};
  OffsetRect(&r, -picture.place.left, -picture.place.top);
  if (r.left < 0 || r.top < 0 || r.right > width || r.bottom > height || IsRectEmpty(&r)) return {};
  std::vector<DWORD> part;
  for (LONG y = r.top; y < r.bottom; ++y) {
    const DWORD* row = picture.pixels.data() + y * width;
    part.insert(part.end(), row + r.left, row + r.right);
  }
  return part;
}

// True when both pictures hold `control` and it looks the same in both.
bool Same(const Picture& a, const Picture& b, HWND control) {
  const std::vector<DWORD> in_a = PartOf(a, control);
  return !in_a.empty() && in_a == PartOf(b, control);
}

// True when both pictures hold `control` and it looks different in them.
bool Differs(const Picture& a, const Picture& b, HWND control) {
  const std::vector<DWORD> in_a = PartOf(a, control), in_b = PartOf(b, control);
  return !in_a.empty() && !in_b.empty() && in_a != in_b;
}

// True when some row of `control` in `picture` holds a dotted line: at least 8 pixels
// alternating between two colours, as a focus rectangle is drawn. A button's face, its
// caption and its frame have none.
bool ShowsDottedLine(const Picture& picture, HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  const std::vector<DWORD> part = PartOf(picture, control);
  const LONG width = r.right - r.left;
  if (part.empty() || width < 3) return false;
  for (size_t row = 0; row + width <= part.size(); row += static_cast<size_t>(width)) {
    int run = 0;
    for (LONG x = 2; x < width; ++x) {
      const DWORD a = part[row + x - 2], b = part[row + x - 1], c = part[row + x];
      run = (a == c && a != b) ? run + 1 : 0;
      if (run + 2 >= 8) return true;
    }
  }
  return false;
}

// True when `control` in `picture` shows text selected: at least 20 of its pixels in the
// desktop's selection colour.
bool ShowsSelection(const Picture& picture, HWND control) {
  const COLORREF c = GetSysColor(COLOR_HIGHLIGHT);  // 0x00BBGGRR
  const DWORD selection = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
  const std::vector<DWORD> part = PartOf(picture, control);
  return std::count(part.begin(), part.end(), selection) >= 20;
}

// The mark a control shows while it has the focus.
enum class Mark {
  kDotted,    // a dotted frame (a button, a check box)
  kSelection  // its text selected, in the selection colour (an edit)
};

// The mark as the failure messages name it.
const char* Named(Mark mark) {
  return mark == Mark::kDotted ? "dotted frame" : "selected text";
}

// True when `control` in `picture` shows the mark `mark`.
bool ShowsMark(const Picture& picture, HWND control, Mark mark) {
  return mark == Mark::kDotted ? ShowsDottedLine(picture, control)
                               : ShowsSelection(picture, control);
}

// Waits up to kPatienceMs for the screen to show `window` so that `holds` is true of it;
// the last picture taken, and whether it held.
template <typename Holds>
std::pair<Picture, bool> WaitForScreen(HWND window, Holds holds) {
  const ULONGLONG until = GetTickCount64() + kPatienceMs;
  for (;;) {
    Picture now = Capture(window);
    if (holds(now)) return {now, true};
    if (GetTickCount64() >= until) return {now, false};
    Sleep(10);
  }
}

// The control that has the keyboard focus in the thread of `window`.
HWND FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

// Waits up to kPatienceMs for `test`; true when it came true.
template <typename Test>
bool WaitFor(Test test) {
  const ULONGLONG until = GetTickCount64() + kPatienceMs;
  while (!test()) {
    if (GetTickCount64() >= until) return false;
    Sleep(5);
  }
  return true;
}

// Keys pressed and let go on the keyboard, in order, with the key `held` (Shift, Alt) down
// around them when it is not 0.
void Press(const std::vector<WORD>& keys, WORD held = 0) {
  std::vector<INPUT> input;
  auto add = [&](WORD key, bool up) {
    INPUT one{};
    one.type = INPUT_KEYBOARD;
    one.ki.wVk = key;
    one.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    input.push_back(one);
  };
  if (held) add(held, false);
  for (WORD key : keys) add(key, false), add(key, true);
  if (held) add(held, true);
  SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
}

// One stop of the keyboard walk.
struct Stop {
  const char* what;
  int id;
  Mark mark;
  bool push_button;  // its default look goes with the focus from one push button to another
};

// The panel's stops at start-up in the order Tab visits them, from the chosen size on.
const Stop kStops[] = {
    {"size \"6\" (a value button)", res::IDC_SIZE_FIRST + 3, Mark::kDotted, false},
    {"count \"1\" (a value button)", res::IDC_COUNT_FIRST, Mark::kDotted, false},
    {"the parameters", res::IDC_PARAMS, Mark::kSelection, false},
    {"the results", res::IDC_RESULTS, Mark::kSelection, false},
    {"Roll 'em", res::IDC_ROLL, Mark::kDotted, true},
    {"Exit", IDCANCEL, Mark::kDotted, true},
    {"the size multiplier's check box", res::IDC_SIZE_MULT_ON, Mark::kDotted, false},
    {"the count multiplier's check box", res::IDC_COUNT_MULT_ON, Mark::kDotted, false},
    {"Enable of the sizes", res::IDC_SIZE_COL_ON, Mark::kDotted, false},
    {"Enable of the counts", res::IDC_COUNT_COL_ON, Mark::kDotted, false},
    {"Enable of each die's addend", res::IDC_DIE_ADD_COL_ON, Mark::kDotted, false},
    {"Enable of each roll's addend", res::IDC_ROLL_ADD_COL_ON, Mark::kDotted, false},
    {"Clear", res::IDC_CLEAR, Mark::kDotted, true},
};
constexpr size_t kStopCount = std::size(kStops);

// Brings pipdesk's window to the front and waits until the focus is on the size "6", the
// first stop, where it starts: false when either never comes.
bool InFrontOnTheFirstStop(HWND window) {
  SetForegroundWindow(window);
  HWND six = GetDlgItem(window, res::IDC_SIZE_FIRST + 3);
  return WaitFor([&] { return GetForegroundWindow() == window; }) &&
         WaitFor([&] { return FocusOf(window) == six; });
}

// Tab goes round every stop and on: each control shows a mark as the focus reaches it (its
// pixels change), loses it as the focus leaves (they change again) and then looks as it did
// before the focus came. The results are rolled first, so that the results box holds text
// for Tab to select; the chosen size shows its dotted mark from the start, before any key.
// The two multiplier boxes, which have no caption, once showed no mark at all.
TEST(PipdeskFocusMark, EveryStopShowsAMarkOnTheScreenWhileItHasTheFocus) {
  Started run = StartPipdesk();
  EndsWithTheTest ends{run};
  ASSERT_NE(run.window, nullptr);
  HWND window = static_cast<HWND>(run.window);
  auto item = [&](const Stop& stop) { return GetDlgItem(window, stop.id); };
  ASSERT_TRUE(InFrontOnTheFirstStop(window));
  EXPECT_TRUE(
      WaitForScreen(window, [&](const Picture& p) { return ShowsDottedLine(p, item(kStops[0])); })
          .second)
      << "no dotted mark on " << kStops[0].what << " at start-up";

  const Picture before_roll = Capture(window);
  Press({VK_RETURN});  // Roll 'em, the default button
  ASSERT_TRUE(WaitFor([&] { return !ItemText(window, res::IDC_RESULTS).empty(); }));
  // frames[k]: the screen with the focus on stop k % kStopCount, the first one as the roll
  // left it.
  const std::pair<Picture, bool> rolled = WaitForScreen(window, [&](const Picture& p) {
    return ShowsDottedLine(p, item(kStops[0])) &&
           Differs(p, before_roll, GetDlgItem(window, res::IDC_RESULTS));
  });
  ASSERT_TRUE(rolled.second) << "the results never showed";
  std::vector<Picture> frames{rolled.first};
  // Controls the focus has left that must look again as in an earlier frame: the one just
  // left, or Roll 'em, whose default look goes with the focus to Exit and comes back when the
  // focus leaves the push buttons.
  struct AsBefore {
    const Stop* stop;
    size_t frame;
  };
  std::vector<AsBefore> waiting;
  for (size_t k = 1; k <= kStopCount + 1; ++k) {
    const Stop& to = kStops[k % kStopCount];
    const Stop& from = kStops[(k - 1) % kStopCount];
    SCOPED_TRACE(std::string("Tab from ") + from.what + " to " + to.what);
    if (k >= 2) waiting.push_back({&from, k - 2});
    std::vector<AsBefore> due;
    for (auto it = waiting.begin(); it != waiting.end();) {
      const bool default_went_along = it->stop->push_button && to.push_button;
      if (default_went_along) {
        ++it;
      } else {
        due.push_back(*it);
        it = waiting.erase(it);
      }
    }
    Press({VK_TAB});
    ASSERT_TRUE(WaitFor([&] { return FocusOf(window) == item(to); }));
    const Picture& last = frames.back();
    auto as_before = [&](const Picture& p) {
      for (const AsBefore& b : due)
        if (!Same(p, frames[b.frame], item(*b.stop))) return false;
      return true;
    };
    const auto [now, held] = WaitForScreen(window, [&](const Picture& p) {
      return Differs(p, last, item(to)) && Differs(p, last, item(from)) &&
             ShowsMark(p, item(to), to.mark) && !ShowsMark(p, item(from), from.mark) &&
             as_before(p);
    });
    EXPECT_TRUE(Differs(now, last, item(to))) << to.what << " shows no mark";
    EXPECT_TRUE(Differs(now, last, item(from))) << from.what << " keeps its mark";
    EXPECT_TRUE(ShowsMark(now, item(to), to.mark)) << to.what << " shows no " << Named(to.mark);
    EXPECT_FALSE(ShowsMark(now, item(from), from.mark))
        << from.what << " keeps its " << Named(from.mark);
    for (const AsBefore& b : due) {
      EXPECT_TRUE(Same(now, frames[b.frame], item(*b.stop)))
          << b.stop->what << " does not look as before the focus came";
    }
    frames.push_back(now);
    if (!held) break;
  }
  EXPECT_TRUE(waiting.empty());

  PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(tk::win32::WaitForExit(run, 20000), 0);
}

// Space checks a multiplier's box, which keeps its mark; the multiplier edit it shows has its
// text selected when Shift+Tab reaches it, and the message that 300 typed there brings has a
// dotted mark on its OK; Return answers it and the edit keeps 250.
TEST(PipdeskFocusMark, AMultiplierEditAndTheLimitMessagesOkShowAMark) {
  Started run = StartPipdesk();
  EndsWithTheTest ends{run};
  ASSERT_NE(run.window, nullptr);
  HWND window = static_cast<HWND>(run.window);
  HWND check = GetDlgItem(window, res::IDC_SIZE_MULT_ON);
  HWND edit = GetDlgItem(window, res::IDC_SIZE_MULT);
  ASSERT_TRUE(InFrontOnTheFirstStop(window));
  // From "6" Tab visits "1", the parameters, the results, Roll 'em and Exit before the box.
  for (int i = 0; i < 6; ++i) Press({VK_TAB});
  ASSERT_TRUE(WaitFor([&] { return FocusOf(window) == check; }));
  const Picture hidden = Capture(window);
  Press({VK_SPACE});
  ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(edit) != FALSE; }));
  const std::pair<Picture, bool> shown =
      WaitForScreen(window, [&](const Picture& p) { return Differs(p, hidden, edit); });
  ASSERT_TRUE(shown.second) << "the edit never showed";
  DWORD_PTR state = 0;
  SendMessageTimeoutA(check, BM_GETCHECK, 0, 0, SMTO_NORMAL, 5000, &state);
  EXPECT_EQ(state, static_cast<DWORD_PTR>(BST_CHECKED));
  EXPECT_TRUE(
      WaitForScreen(window, [&](const Picture& p) { return ShowsDottedLine(p, check); }).second)
      << "the check box lost its mark when it was checked";
  // Back past Exit, Roll 'em, the results and the parameters.
  for (int i = 0; i < 5; ++i) Press({VK_TAB}, VK_SHIFT);
  ASSERT_TRUE(WaitFor([&] { return FocusOf(window) == edit; }));
  EXPECT_TRUE(WaitForScreen(window,
                            [&](const Picture& p) {
                              return Differs(p, shown.first, edit) && ShowsSelection(p, edit);
                            })
                  .second)
      << "the multiplier edit shows no selected text";

  Press({'3', '0', '0'});
  HWND box = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (box = FindBox(run.id, window, 0)) != nullptr; }));
  HWND ok = GetDlgItem(box, IDOK);
  ASSERT_NE(ok, nullptr);
  ASSERT_TRUE(WaitFor([&] { return FocusOf(box) == ok; }));
  EXPECT_TRUE(WaitForScreen(box, [&](const Picture& p) { return ShowsDottedLine(p, ok); }).second)
      << "the message's OK shows no mark";
  Press({VK_RETURN});
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(box); }));
  EXPECT_EQ(ItemText(window, res::IDC_SIZE_MULT), "250");
  PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(tk::win32::WaitForExit(run, 20000), 0);
}

// The results box before the first roll holds no text to select, so it would show nothing
// but the blinking caret: it shows a dotted frame while it has the focus, and none once the
// focus has left, by Tab or by Alt+R, which rolls; Shift+Tab brings it back.
TEST(PipdeskFocusMark, TheEmptyResultsBoxShowsAFrameWhileItHasTheFocus) {
  Started run = StartPipdesk();
  EndsWithTheTest ends{run};
  ASSERT_NE(run.window, nullptr);
  HWND window = static_cast<HWND>(run.window);
  HWND results = GetDlgItem(window, res::IDC_RESULTS);
  HWND roll = GetDlgItem(window, res::IDC_ROLL);
  ASSERT_TRUE(InFrontOnTheFirstStop(window));
  HWND six = GetDlgItem(window, res::IDC_SIZE_FIRST + 3);
  // The window as it first shows, on the screen.
  const std::pair<Picture, bool> unfocused =
      WaitForScreen(window, [&](const Picture& p) { return ShowsDottedLine(p, six); });
  ASSERT_TRUE(unfocused.second);
  Press({VK_TAB, VK_TAB, VK_TAB});  // past "1" and the parameters
  ASSERT_TRUE(WaitFor([&] { return FocusOf(window) == results; }));
  EXPECT_TRUE(
      WaitForScreen(window, [&](const Picture& p) { return ShowsDottedLine(p, results); }).second)
      << "the empty results box shows no frame";
  Press({VK_TAB});
  ASSERT_TRUE(WaitFor([&] { return FocusOf(window) == roll; }));
  EXPECT_TRUE(
      WaitForScreen(window, [&](const Picture& p) { return Same(p, unfocused.first, results); })
          .second)
      << "the results box keeps its frame";
  Press({VK_TAB}, VK_SHIFT);
  ASSERT_TRUE(WaitFor([&] { return FocusOf(window) == results; }));
  EXPECT_TRUE(
      WaitForScreen(window, [&](const Picture& p) { return ShowsDottedLine(p, results); }).second);
  Press({'R'}, VK_MENU);  // Alt+R rolls, and the focus goes to Roll 'em
  ASSERT_TRUE(WaitFor([&] { return !ItemText(window, res::IDC_RESULTS).empty(); }));
  EXPECT_TRUE(WaitForScreen(window,
                            [&](const Picture& p) {
                              return !ShowsDottedLine(p, results) &&
                                     Differs(p, unfocused.first, results);
                            })
                  .second)
      << "the results box keeps its frame";
  PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(tk::win32::WaitForExit(run, 20000), 0);
}

}  // namespace
