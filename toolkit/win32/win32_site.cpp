// The toolkit's headers come first: windows.h then renames MessageBox, GetWindowText and
// LoadIcon and defines ICON_BIG, IDOK and friends as macros, so below this point the system's
// names are written with their A suffix and the toolkit's types with tk::.
#include "toolkit/win32/win32_site.h"

#include "toolkit/chosen_colors.h"
#include "toolkit/edit_rules.h"
#include "toolkit/icon.h"
#include "toolkit/tab_order.h"
#include "toolkit/win32/clipboard_text.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>
#include <unknwn.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace tk::win32 {
namespace {

HWND Hwnd(WindowHandle window) {
  return static_cast<HWND>(window);
}

// Offset of the window style in an extended dialog template's header (after its version,
// signature, help id and extended style).
constexpr size_t kTemplateStyleOffset = 12;

INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(window, DWLP_USER, lparam);
    return TRUE;  // the system puts the focus on the first tab stop
  }
  auto* site = reinterpret_cast<Win32Site*>(GetWindowLongPtrA(window, DWLP_USER));
  return site ? site->HandleMessage(message, wparam, lparam) : FALSE;
}

// The template resource `id` of this program, copied so that it can be changed; empty when
// the program has none. Kept in 32-bit words, the alignment templates need.
std::vector<DWORD> TemplateResource(int id) {
  HINSTANCE self = GetModuleHandleA(nullptr);
  HRSRC found = FindResourceA(self, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5) /* RT_DIALOG */);
  HGLOBAL loaded = found ? LoadResource(self, found) : nullptr;
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  const DWORD size = found ? SizeofResource(self, found) : 0;
  if (!bytes || size < kTemplateStyleOffset + sizeof(DWORD)) return {};
  std::vector<DWORD> copy((size + sizeof(DWORD) - 1) / sizeof(DWORD));
  std::memcpy(copy.data(), bytes, size);
  return copy;
}

// `text` (UTF-8) as the system's wide text: "Würfel" -> L"Würfel".
std::wstring Widen(const std::string& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length > 0 ? length : 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

// The system's wide text as UTF-8.
std::string Narrow(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), length, nullptr, nullptr);
  return text;
}

// A control's guard is kept in the window's user data, which the system's controls leave to
// the program that made them (a window property would cost a trip to Wine's server on every
// message).

// Messages by which a person, or another program acting as one, clicks or types into a
// control: a shown, enabled control takes them, a hidden or greyed one never does.
bool IsInput(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_KEYFIRST && message <= WM_KEYLAST) || message == BM_CLICK ||
         message == WM_CONTEXTMENU;
}

// Messages by which an edit's text can change other than our own SetText: keys, the IME, the
// clipboard commands, the context menu's commands, undo, and texts set or replaced from outside.
bool MayChangeText(UINT message) {
  switch (message) {
    case WM_CHAR:
    case WM_UNICHAR:
    case WM_IME_CHAR:
    case WM_IME_COMPOSITION:
    case WM_IME_ENDCOMPOSITION:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_SYSCHAR:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case WM_SETTEXT:
    case EM_REPLACESEL:
    case WM_CONTEXTMENU:
    case WM_RBUTTONUP:
    case WM_COMMAND:
      return true;
    default:
      return false;
  }
}

// The text of `window` as the system keeps it.
std::wstring WideText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length > 0 ? length : 0) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

// Messages by which an edit may paste: WM_PASTE, Ctrl+V, Shift+Insert and the context menu.
bool MayPaste(UINT message, WPARAM wparam) {
  switch (message) {
    case WM_PASTE:
    case WM_CONTEXTMENU:
    case WM_RBUTTONUP:
    case WM_COMMAND:
      return true;
    case WM_CHAR:
      return wparam == 0x16;  // Ctrl+V
    case WM_KEYDOWN:
      return wparam == VK_INSERT || wparam == 'V';
    default:
      return false;
  }
}

// Whether the change from `before` to `after` is one the number edit takes: seen as the
// characters between what both keep at the front and at the back put in place of what was
// there, the shared paste rule judges it. "12" -> "152" puts "5" in with 2 kept; "12" -> "-5"
// puts "-5" in; a deletion, "12" -> "1", always goes. When what went in is the start of a
// longer `clipboard` text, the edit cut a paste short (at a line break: "3\r\n" goes in as
// "3"), and the whole paste is judged.
bool NumberEditTakes(std::wstring_view before, std::wstring_view after, size_t limit,
                     const std::optional<std::wstring>& clipboard) {
  size_t front = 0;
  while (front < before.size() && front < after.size() && before[front] == after[front]) ++front;
  size_t back = 0;
  while (back < before.size() - front && back < after.size() - front &&
         before[before.size() - 1 - back] == after[after.size() - 1 - back])
    ++back;
  const std::wstring_view put = after.substr(front, after.size() - front - back);
  if (put.empty()) return true;
  if (clipboard && clipboard->size() > put.size() && clipboard->starts_with(put))
    return NumberPasteFits(front + back, std::wstring_view(*clipboard), limit);
  return NumberPasteFits(front + back, put, limit);
}

// Whether `window` is shown (its own flag, also while the dialog is not) and enabled.
bool Usable(HWND window) {
  return (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) && IsWindowEnabled(window);
}

LRESULT CALLBACK GuardProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace

// What stands in front of a control's own window procedure. Every control: a hidden or
// greyed one takes no click or key from anywhere (a click sent to a hidden radio button
// would otherwise have the system walk its group for a sibling to clear and never find its
// way back). A number edit: every change that does not come from our own SetText is judged
// when it has happened by what it leaves (the shared paste rule) and undone whole when
// refused, with the beep of a refused key; its change report waits for that verdict, so one
// taken change reports once and a refused one never. A read-only edit: another program's
// WM_SETTEXT or EM_REPLACESEL is refused (the system's read-only edit refuses only keys and
// the clipboard), so it shows what the program set and nothing else. A writable multi-line
// edit: another program's WM_SETTEXT reports, which the system's edit leaves unsaid. A
// push-like radio button: drawn by us while checked (see PaintChosen).
struct Win32Control::Guard {
  Win32Control* control;
  WNDPROC own;
  bool number_edit = false;
  bool read_only_edit = false;
  bool multi_line_edit = false;
  size_t limit = 0;   // a number edit's text limit, kept here: the edit itself takes any length
  int judging = 0;    // > 0 while a change of a number edit is being judged
  bool held = false;  // a change report arrived while judging
  bool own_write = false;     // our SetText is writing
  bool focusing = false;      // a radio button is taking the focus (its click then is no choice)
  Win32Site* site = nullptr;  // the window that moves the focus for the keys of the model
  size_t index = 0;           // this control's template index
};

namespace {

Win32Control::Guard* GuardOf(HWND window) {
  return reinterpret_cast<Win32Control::Guard*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// A system colour (0x00BBGGRR) as the toolkit's RGB, and back.
tk::Rgb RgbOf(COLORREF colour) {
  return tk::Rgb{GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

COLORREF ColourRefOf(tk::Rgb rgb) {
  return RGB(rgb.r, rgb.g, rgb.b);
}

// The face and caption colours of a chosen push-like button from the desktop's button face,
// selection and selection text colours (the rule of toolkit/chosen_colors.h).
struct ChosenColours {
  COLORREF face, caption;
};
ChosenColours ChosenColoursNow() {
  const tk::ChosenColors chosen =
      tk::ChosenColorsOf(RgbOf(GetSysColor(COLOR_BTNFACE)), RgbOf(GetSysColor(COLOR_HIGHLIGHT)),
                         RgbOf(GetSysColor(COLOR_HIGHLIGHTTEXT)));
  return ChosenColours{ColourRefOf(chosen.face), ColourRefOf(chosen.caption)};
}

// Paints a checked push-like radio button: sunken, its face in the chosen colours, so the
// chosen value stands out at a glance (the system's own checked look is a faint dither). A
// greyed one keeps the sunken face of the system with a greyed caption.
void PaintChosen(HWND button, HDC dc) {
  RECT r{};
  GetClientRect(button, &r);
  RECT face = r;
  DrawEdge(dc, &face, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  const bool enabled = IsWindowEnabled(button) != FALSE;
  const ChosenColours colours = ChosenColoursNow();
  HBRUSH fill = CreateSolidBrush(enabled ? colours.face : GetSysColor(COLOR_BTNFACE));
  FillRect(dc, &face, fill);
  DeleteObject(fill);
  const std::wstring caption = WideText(button);
  HGDIOBJ font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(button, WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, enabled ? colours.caption : GetSysColor(COLOR_GRAYTEXT));
  RECT text = face;
  OffsetRect(&text, 1, 1);  // pressed in, as the system shifts a pushed caption
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, font);
  if (GetFocus() == button) {
    RECT focus = r;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(dc, &focus);
  }
}

bool IsChosenLook(HWND button) {
  return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Messages after which the system's button may have drawn itself, outside a paint too.
bool MayDrawButton(UINT message) {
  switch (message) {
    case WM_PAINT:
    case BM_SETCHECK:
    case BM_SETSTATE:
    case BM_CLICK:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_MOUSEMOVE:
    case WM_CAPTURECHANGED:
    case WM_UPDATEUISTATE:
      return true;
    default:
      return false;
  }
}

// A push-like radio button: the system's procedure runs, and after any message that may have
// drawn the button, a checked one is drawn again in the chosen look.
LRESULT PushLikeRadio(Win32Control::Guard& guard, HWND button, UINT message, WPARAM wparam,
                      LPARAM lparam) {
  if (message == WM_PAINT && IsChosenLook(button)) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(button, &ps);
    PaintChosen(button, dc);
    EndPaint(button, &ps);
    return 0;
  }
  if (message == WM_PRINTCLIENT && IsChosenLook(button)) {
    PaintChosen(button, reinterpret_cast<HDC>(wparam));
    return 0;
  }
  const LRESULT result = CallWindowProcA(guard.own, button, message, wparam, lparam);
  if (message != WM_PAINT && MayDrawButton(message) && IsChosenLook(button) &&
      IsWindowVisible(button)) {
    HDC dc = GetDC(button);
    PaintChosen(button, dc);
    ReleaseDC(button, dc);
  }
  return result;
}

// Draws a focus mark that the system does not draw: a dotted frame along the edge of the
// control's client area. Each dot is set, not inverted, so drawing it twice shows it once.
void PaintFrameMark(HWND box, HDC dc) {
  RECT r{};
  GetClientRect(box, &r);
  if (r.right < 2 || r.bottom < 2) return;
  LOGBRUSH ink{BS_SOLID, GetSysColor(COLOR_BTNTEXT), 0};
  HPEN dots = ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &ink, 0, nullptr);
  if (!dots) return;
  HGDIOBJ old = SelectObject(dc, dots);
  const int mode = SetROP2(dc, R2_COPYPEN);
  const POINT frame[] = {{r.left, r.top},
                         {r.right - 1, r.top},
                         {r.right - 1, r.bottom - 1},
                         {r.left, r.bottom - 1},
                         {r.left, r.top}};
  Polyline(dc, frame, static_cast<int>(std::size(frame)));
  SetROP2(dc, mode);
  SelectObject(dc, old);
  DeleteObject(dots);
}

// Whether a read-only edit may have drawn itself on `message`.
bool MayDrawEdit(UINT message) {
  return message == WM_PAINT || message == WM_SETFOCUS || message == WM_SETTEXT ||
         message == WM_ENABLE || message == WM_UPDATEUISTATE;
}

// A control that would show no focus mark while it holds no text: a check box without a
// caption (the multipliers' boxes; the system draws a box's mark around its caption) and an
// empty read-only edit (with text, Tab selects it all, the mark the system shows; empty, it
// would show nothing but the blinking caret). While it is blank and has the focus, it gets the
// mark of PaintFrameMark after anything that `may_draw` says may have drawn it (an empty edit
// has nothing to scroll, which would move the frame), the caret hidden meanwhile; when the
// focus leaves, it is drawn afresh without.
LRESULT MarkedWhileBlank(Win32Control::Guard& guard, HWND control, UINT message, WPARAM wparam,
                         LPARAM lparam, bool (*may_draw)(UINT)) {
  const LRESULT result = CallWindowProcA(guard.own, control, message, wparam, lparam);
  if (GetWindowTextLengthW(control) != 0) return result;
  if (message == WM_KILLFOCUS) {
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  } else if (message == WM_PRINTCLIENT && GetFocus() == control) {
    PaintFrameMark(control, reinterpret_cast<HDC>(wparam));
  } else if (may_draw(message) && GetFocus() == control && IsWindowVisible(control)) {
    const bool hid = HideCaret(control) != FALSE;  // the caret is drawn inverted over the mark
    HDC dc = GetDC(control);
    PaintFrameMark(control, dc);
    ReleaseDC(control, dc);
    if (hid) ShowCaret(control);
  }
  return result;
}

// The largest text limit of a single-line edit.
constexpr size_t kLargestLimit = 0x7FFFFFFE;

// Gives a number edit the text limit `limit`, kept by its guard. The edit itself holds one
// character more, so that a paste too long for the limit still shows as too long when judged
// ("000...07" cut at the limit would go in without its 7) and stays cheap however long it is.
void LimitNumberEdit(Win32Control::Guard& guard, HWND edit, size_t limit) {
  guard.limit = std::min(limit, kLargestLimit - 1);
  CallWindowProcA(guard.own, edit, EM_SETLIMITTEXT, guard.limit + 1, 0);
}

// A number edit's change from outside, judged once it has happened (see Win32Control::Guard).
LRESULT JudgedChange(Win32Control::Guard& guard, HWND edit, UINT message, WPARAM wparam,
                     LPARAM lparam) {
  const std::wstring before = WideText(edit);
  DWORD start = 0, end = 0;
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const std::optional<std::wstring> clipboard =
      MayPaste(message, wparam) ? ClipboardText(edit) : std::nullopt;
  ++guard.judging;
  LRESULT result = CallWindowProcA(guard.own, edit, message, wparam, lparam);
  const std::wstring after = WideText(edit);
  const bool refused = after != before && !NumberEditTakes(before, after, guard.limit, clipboard);
  if (refused) {
    SetWindowTextW(edit, before.c_str());
    SendMessageA(edit, EM_SETSEL, start, end);
    MessageBeep(MB_OK);
    if (message == WM_SETTEXT) result = FALSE;
  }
  --guard.judging;
  const bool report = guard.held && !refused && after != before;
  guard.held = false;
  if (report)
    SendMessageA(GetParent(edit), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(edit), EN_CHANGE),
                 reinterpret_cast<LPARAM>(edit));
  return result;
}

// Another program's WM_SETTEXT or EM_REPLACESEL for a read-only or multi-line edit: refused by
// a read-only one; taken by a writable multi-line one, whose set text is then reported as the
// system reports it for a single-line edit.
LRESULT OutsideText(Win32Control::Guard& guard, HWND edit, UINT message, WPARAM wparam,
                    LPARAM lparam) {
  if (guard.read_only_edit) return message == WM_SETTEXT ? FALSE : 0;
  const LRESULT result = CallWindowProcA(guard.own, edit, message, wparam, lparam);
  if (message == WM_SETTEXT && result)
    SendMessageA(GetParent(edit), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(edit), EN_CHANGE),
                 reinterpret_cast<LPARAM>(edit));
  return result;
}

// The system's procedure for `message`, with what we draw over a push-like radio button or
// a check box after it.
LRESULT Drawn(Win32Control::Guard& guard, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const ControlTemplate& row = guard.control->Row();
  if (row.kind == ControlKind::RadioButton && (row.style & kPushLike))
    return PushLikeRadio(guard, window, message, wparam, lparam);
  if (row.kind == ControlKind::CheckBox)
    return MarkedWhileBlank(guard, window, message, wparam, lparam, MayDrawButton);
  if (guard.read_only_edit)
    return MarkedWhileBlank(guard, window, message, wparam, lparam, MayDrawEdit);
  return CallWindowProcA(guard.own, window, message, wparam, lparam);
}

// A key of the keyboard model (tab_order.h) at `row`: Tab and Shift+Tab at every control,
// the arrow keys at a radio button; Ctrl or Alt with them are the system's.
bool IsModelKey(const ControlTemplate& row, WPARAM key) {
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  if (key == VK_TAB) return true;
  const bool arrow = key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT;
  return arrow && row.kind == ControlKind::RadioButton;
}

// Takes the model's keys from the dialog manager, which would visit the frames and every
// radio button's own tab stop: the control asks for them and moves the focus itself. A
// radio button that takes the focus raises no choice (Wine reports one for an unchecked
// button). True when `message` was answered here, with `answer`.
bool ModelKey(Win32Control::Guard& guard, HWND window, UINT message, WPARAM wparam, LPARAM lparam,
              LRESULT& answer) {
  const ControlTemplate& row = guard.control->Row();
  switch (message) {
    case WM_GETDLGCODE: {
      answer = CallWindowProcA(guard.own, window, message, wparam, lparam);
      const auto* msg = reinterpret_cast<const MSG*>(lparam);
      if (msg && msg->message == WM_KEYDOWN && IsModelKey(row, msg->wParam))
        answer |= DLGC_WANTMESSAGE;
      return true;
    }
    case WM_KEYDOWN:
      if (!IsModelKey(row, wparam)) return false;
      if (wparam == VK_TAB)
        guard.site->MoveFocus(guard.index, GetKeyState(VK_SHIFT) >= 0);
      else
        guard.site->Arrow(guard.index, wparam == VK_DOWN || wparam == VK_RIGHT);
      return true;
    case WM_CHAR:
      return wparam == '\t' && GetKeyState(VK_CONTROL) >= 0;  // the Tab has moved the focus
    case WM_UPDATEUISTATE:
      // The focus mark is never hidden: the system hides it until a key is pressed in a
      // window opened by the mouse, and Wine on other occasions too.
      answer = Drawn(guard, window, message, wparam, lparam);
      Drawn(guard, window, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
      return true;
    case WM_SETFOCUS:
      if (row.kind != ControlKind::RadioButton) return false;
      guard.focusing = true;
      answer = row.style & kPushLike ? PushLikeRadio(guard, window, message, wparam, lparam)
                                     : CallWindowProcA(guard.own, window, message, wparam, lparam);
      guard.focusing = false;
      return true;
    default:
      return false;
  }
}

LRESULT CALLBACK GuardProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Win32Control::Guard* guard = GuardOf(window);
  if (!guard) return DefWindowProcA(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    const WNDPROC own = guard->own;
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own));
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    return CallWindowProcA(own, window, message, wparam, lparam);
  }
  if (IsInput(message) && !Usable(window)) return 0;
  if (guard->site) {
    LRESULT answer = 0;
    if (ModelKey(*guard, window, message, wparam, lparam, answer)) return answer;
  }
  if (!guard->own_write && (message == WM_SETTEXT || message == EM_REPLACESEL) &&
      (guard->read_only_edit || guard->multi_line_edit))
    return OutsideText(*guard, window, message, wparam, lparam);
  if (guard->number_edit) {
    if (message == EM_SETLIMITTEXT) {
      LimitNumberEdit(*guard, window, wparam ? static_cast<size_t>(wparam) : kLargestLimit);
      return 0;
    }
    if (message == EM_GETLIMITTEXT) return static_cast<LRESULT>(guard->limit);
    if (guard->judging == 0 && !guard->own_write && MayChangeText(message))
      return JudgedChange(*guard, window, message, wparam, lparam);
  }
  return Drawn(*guard, window, message, wparam, lparam);
}
// Centres `window` on the work area of its monitor and keeps it wholly there: a window
// larger than the work area keeps its top left corner at the work area's.
void PlaceOnWorkArea(WindowHandle handle) {
  HWND window = Hwnd(handle);
  RECT frame{};
  GetWindowRect(window, &frame);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor)) return;
  const RECT& work = monitor.rcWork;
  const LONG width = frame.right - frame.left, height = frame.bottom - frame.top;
  const LONG x = work.left + std::max<LONG>(0, (work.right - work.left - width) / 2);
  const LONG y = work.top + std::max<LONG>(0, (work.bottom - work.top - height) / 2);
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

struct Win32Site::PaintState {
  PAINTSTRUCT ps{};
  HDC context = nullptr;
};

// --- controls ---

Win32Control::Win32Control(Win32Site& site, size_t index, WindowHandle window)
    : ControlBase(site, index), window_(window), guard_(std::make_unique<Guard>()) {
  const ControlTemplate& row = Row();
  HWND w = Hwnd(window_);
  guard_->control = this;
  guard_->site = &site;
  guard_->index = index;
  guard_->own = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(w, GWLP_WNDPROC));
  // A frame or caption takes no focus, whatever the template says: it would show no mark.
  if (!TakesFocus(row)) SetWindowLongA(w, GWL_STYLE, GetWindowLongA(w, GWL_STYLE) & ~WS_TABSTOP);
  guard_->read_only_edit = row.kind == ControlKind::Edit && (row.style & kReadOnly);
  guard_->multi_line_edit = row.kind == ControlKind::Edit && (row.style & kMultiLine);
  if (row.kind == ControlKind::Edit && (row.style & kNumber)) {
    guard_->number_edit = true;
    LimitNumberEdit(*guard_, w,
                    static_cast<size_t>(CallWindowProcA(guard_->own, w, EM_GETLIMITTEXT, 0, 0)));
  }
  SetWindowLongPtrA(w, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(guard_.get()));
  SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GuardProcedure));
}

Win32Control::~Win32Control() {
  HWND w = Hwnd(window_);
  if (IsWindow(w) && GuardOf(w) == guard_.get()) {
    SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(guard_->own));
    SetWindowLongPtrA(w, GWLP_USERDATA, 0);
  }
}

bool Win32Control::TakingFocus() const {
  return guard_->focusing;
}

bool Win32Control::HoldsChange() {
  if (guard_->judging == 0) return false;
  guard_->held = true;
  return true;
}

CString Win32Control::Text() const {
  const int length = GetWindowTextLengthA(Hwnd(window_));
  CString text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
  const int copied = GetWindowTextA(Hwnd(window_), text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
  return text;
}

bool Win32Control::Writing() const {
  return guard_->own_write;
}

void Win32Control::PutText(const CString& text) {
  guard_->own_write = true;
  SetWindowTextA(Hwnd(window_), text.c_str());
  guard_->own_write = false;
}

bool Win32Control::Checked() const {
  if (!HasCheckState(Row().kind)) return false;
  return SendMessageA(Hwnd(window_), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Control::PutChecked(bool checked) {
  SendMessageA(Hwnd(window_), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool Win32Control::Visible() const {
  return (GetWindowLongA(Hwnd(window_), GWL_STYLE) & WS_VISIBLE) != 0;
}

void Win32Control::SetVisible(bool visible) {
  ShowWindow(Hwnd(window_), visible ? SW_SHOW : SW_HIDE);
}

bool Win32Control::Enabled() const {
  return IsWindowEnabled(Hwnd(window_)) != FALSE;
}

void Win32Control::SetEnabled(bool enabled) {
  EnableWindow(Hwnd(window_), enabled ? TRUE : FALSE);
}

// --- the dialog window ---

Win32Site::Win32Site(const DialogTemplate& tmpl, CDialog& dialog)
    : SiteBase(tmpl, dialog), paint_(std::make_unique<PaintState>()) {
  std::vector<DWORD> resource = TemplateResource(tmpl.id);
  if (resource.empty()) return;
  // Built hidden: the window is shown once OnInitDialog has filled it, as a modal run does.
  DWORD style;
  auto* bytes = reinterpret_cast<unsigned char*>(resource.data());
  std::memcpy(&style, bytes + kTemplateStyleOffset, sizeof style);
  style &= ~static_cast<DWORD>(WS_VISIBLE);
  std::memcpy(bytes + kTemplateStyleOffset, &style, sizeof style);

  HWND window = CreateDialogIndirectParamA(
      GetModuleHandleA(nullptr), reinterpret_cast<LPCDLGTEMPLATEA>(resource.data()), nullptr,
      DialogProcedure, reinterpret_cast<LPARAM>(this));
  if (!window) return;

  // The children in creation order are the template's controls in template order.
  std::vector<HWND> children;
  HWND child = GetWindow(window, GW_CHILD);
  for (const ControlTemplate& row : tmpl.controls) {
    if (!child || (GetDlgCtrlID(child) & 0xFFFF) != (row.id & 0xFFFF)) {
      DestroyWindow(window);
      return;
    }
    children.push_back(child);
    child = GetWindow(child, GW_HWNDNEXT);
  }
  window_ = window;
  for (size_t i = 0; i < children.size(); ++i)
    Add(std::make_unique<Win32Control>(*this, i, children[i]));
  SetDefaultButton();
  PlaceOnWorkArea(window_);
}

void Win32Site::SetDefaultButton() {
  // Every push button of the template may carry the default look; the first one in template
  // order is the dialog's default (Return anywhere else presses it), the others are plain
  // until the focus reaches them, as the dialog manager then moves the look.
  bool found = false;
  for (size_t i = 0; i < control_count(); ++i) {
    const ControlTemplate& row = ControlOf(i).Row();
    if (row.kind != ControlKind::PushButton || !(row.style & kDefPush)) continue;
    HWND button = Hwnd(ControlOf(i).window());
    if (!found) {
      SendMessageA(Hwnd(window_), DM_SETDEFID, static_cast<WPARAM>(row.id & 0xFFFF), 0);
      SendMessageA(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
      found = true;
    } else {
      SendMessageA(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
  }
}

Win32Site::~Win32Site() {
  StopReports();  // no event reaches the dialog while the window goes
  if (window_) {
    SetWindowLongPtrA(Hwnd(window_), DWLP_USER, 0);
    DestroyWindow(Hwnd(window_));
  }
}

WindowHandle Win32Site::Item(int id) const {
  const int index = IndexOfId(Template(), id);
  if (index < 0 || static_cast<size_t>(index) >= control_count()) return nullptr;
  return const_cast<Win32Site*>(this)->ControlOf(static_cast<size_t>(index)).window();
}

SystemIcon Win32Site::SystemIconOf(tk::HICON icon) {
  if (!icon) return nullptr;
  return LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(icon->id));
}

intptr_t Win32Site::HandleMessage(unsigned message, uintptr_t wparam, intptr_t lparam) {
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      const int code = HIWORD(wparam);
      if (lparam == 0) {
        Report(Event::Command, id);  // a menu or accelerator command
        return TRUE;
      }
      // The control is the one of the template with this id, whatever window the message
      // names: another program may send any handle.
      const int index = IndexOfId(Template(), id);
      if (index < 0 || static_cast<size_t>(index) >= control_count()) return TRUE;
      Win32Control& control = ControlOf(static_cast<size_t>(index));
      if (code == BN_CLICKED && Usable(Hwnd(control.window())) && !control.TakingFocus())
        Report(Event::Clicked, id);
      else if (code == EN_CHANGE && !control.Writing() && !control.HoldsChange())
        Report(Event::Changed, id);
      return TRUE;
    }
    case WM_SYSCOMMAND:
      // The window has a fixed size: a maximise request, from any program, leaves it as it is.
      if ((wparam & 0xFFF0) == SC_MAXIMIZE) return TRUE;
      return FALSE;
    case WM_CLOSE:
      Report(Event::Command, IDCANCEL);
      return TRUE;
    case WM_HELP:
      Report(Event::Command, tk::ID_HELP);
      return TRUE;
    case WM_PAINT:
      return Paint();
    case WM_QUERYDRAGICON: {
      tk::HICON answer = nullptr;
      Report(Event::QueryDragIcon, 0, &answer);
      return reinterpret_cast<intptr_t>(SystemIconOf(answer));
    }
    default:
      return FALSE;
  }
}

intptr_t Win32Site::Paint() {
  default_paint_ = false;
  paint_->context = nullptr;
  Report(Event::Paint, 0);
  if (paint_->context) {
    EndPaint(Hwnd(window_), &paint_->ps);
    paint_->context = nullptr;
    return TRUE;
  }
  return FALSE;  // the dialog manager paints the window and its controls
}

void* Win32Site::PaintContext() {
  if (!paint_->context) paint_->context = BeginPaint(Hwnd(window_), &paint_->ps);
  return paint_->context;
}

namespace {

// The system's way for a program to have a screen reader say something (Windows 10 1709 and
// later): a notification raised on the window's own automation element. Looked up at run
// time, so that the program still starts where it is missing (Windows 7, Wine).
bool RaiseNotification(HWND window, const std::wstring& text) {
  using HostProvider = HRESULT(WINAPI*)(HWND, IUnknown**);
  using Notify = HRESULT(WINAPI*)(IUnknown*, int, int, wchar_t*, wchar_t*);
  using AllocString = wchar_t*(WINAPI*)(const wchar_t*);
  using FreeString = void(WINAPI*)(wchar_t*);
  HMODULE automation = LoadLibraryW(L"uiautomationcore.dll");
  if (!automation) return false;
  auto notify = reinterpret_cast<Notify>(
      reinterpret_cast<void*>(GetProcAddress(automation, "UiaRaiseNotificationEvent")));
  auto host = reinterpret_cast<HostProvider>(
      reinterpret_cast<void*>(GetProcAddress(automation, "UiaHostProviderFromHwnd")));
  HMODULE automation_strings = notify && host ? LoadLibraryW(L"oleaut32.dll") : nullptr;
  if (!automation_strings) return false;
  auto alloc = reinterpret_cast<AllocString>(
      reinterpret_cast<void*>(GetProcAddress(automation_strings, "SysAllocString")));
  auto free = reinterpret_cast<FreeString>(
      reinterpret_cast<void*>(GetProcAddress(automation_strings, "SysFreeString")));
  IUnknown* provider = nullptr;
  if (!alloc || !free || FAILED(host(window, &provider)) || !provider) return false;
  wchar_t* words = alloc(text.c_str());
  wchar_t* activity = alloc(L"pipdesk-roll");
  constexpr int kActionCompleted = 2, kMostRecent = 3;
  const HRESULT raised = notify(provider, kActionCompleted, kMostRecent, words, activity);
  free(words);
  free(activity);
  provider->Release();
  return SUCCEEDED(raised);
}

}  // namespace

void Win32Site::Announce(const CString& text) {
  if (!window_) return;
  const std::wstring wide = Widen(text);
  if (RaiseNotification(Hwnd(window_), wide)) return;
  // Elsewhere the words go into a status text of no size, and its change is announced as a
  // live region's.
  if (!announcer_) {
    announcer_ =
        CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0,
                        0, Hwnd(window_), nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!announcer_) return;
  }
  SetWindowTextW(Hwnd(announcer_), wide.c_str());
  NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, Hwnd(announcer_), OBJID_CLIENT, CHILDID_SELF);
}

int Win32Site::ShowMessage(const CString& text, const CString& caption, unsigned type) {
  // Another program's message that led here (a WM_SETTEXT above the limit) is answered
  // first: its sender goes on while the box waits for the user, and could close it itself.
  if (InSendMessage()) ReplyMessage(TRUE);
  // UTF-8, as the program folder in "The guide cannot be found: ..." is.
  MessageBoxW(Hwnd(window_), Widen(text).c_str(), Widen(caption).c_str(), type);
  return IDOK;
}

int Win32Site::RunLoop() {
  ShowWindow(Hwnd(window_), SW_SHOW);
  FocusOn(FirstFocus(Template(), FocusStatesOf(*this)));
  UpdateWindow(Hwnd(window_));
  MSG msg;
  while (!ended()) {
    const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got <= 0) {
      // Someone asked the whole program to quit: leave that to the outer loop.
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (!IsDialogMessageA(Hwnd(window_), &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  ShowWindow(Hwnd(window_), SW_HIDE);
  return -1;
}

void Win32Site::FocusOn(size_t index) {
  if (index >= control_count()) return;
  // The focus is always marked, from the first key on or not.
  SendMessageA(Hwnd(window_), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  SendMessageA(Hwnd(window_), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(ControlOf(index).window()),
               TRUE);
}

void Win32Site::MoveFocus(size_t from, bool forward) {
  FocusOn(NextTabStop(Template(), FocusStatesOf(*this), from, forward));
}

void Win32Site::Arrow(size_t button, bool forward) {
  const size_t to = ArrowTarget(Template(), FocusStatesOf(*this), button, forward);
  if (to >= control_count()) return;
  FocusOn(to);
  // Chosen as a click chooses it, without the mouse's capture, which a window that is not in
  // front may not get.
  ControlOf(to).SetChecked(true);
  HWND chosen = Hwnd(ControlOf(to).window());
  SendMessageA(Hwnd(window_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(chosen), BN_CLICKED),
               reinterpret_cast<LPARAM>(chosen));
}

void Win32Site::Ended(int) {
  PostMessageA(Hwnd(window_), WM_NULL, 0, 0);  // wakes the modal loop
}

void Win32Site::SetIcon(tk::HICON icon, int which) {
  SendMessageA(Hwnd(window_), WM_SETICON, which == ICON_BIG ? ICON_BIG : ICON_SMALL,
               reinterpret_cast<LPARAM>(SystemIconOf(icon)));
}

bool Win32Site::IsIconic() const {
  return ::IsIconic(Hwnd(window_)) != FALSE;
}

PixelSize Win32Site::ClientSize() const {
  RECT r{};
  GetClientRect(Hwnd(window_), &r);
  return PixelSize{r.right - r.left, r.bottom - r.top};
}

PixelSize Win32Site::SystemIconSize() const {
  return PixelSize{GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)};
}

void Win32Site::EraseIconBackground() {
  SendMessageA(Hwnd(window_), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(PaintContext()), 0);
}

void Win32Site::DrawIcon(int x, int y, tk::HICON icon) {
  if (::HICON system = static_cast<::HICON>(SystemIconOf(icon)))
    ::DrawIcon(static_cast<HDC>(PaintContext()), x, y, system);
}

Win32Platform::Win32Platform()
    : launch_([](const std::string& file, const std::string& parameters) {
        const std::wstring wide_file = Widen(file), wide_parameters = Widen(parameters);
        const auto started = reinterpret_cast<INT_PTR>(ShellExecuteW(
            nullptr, L"open", wide_file.c_str(),
            wide_parameters.empty() ? nullptr : wide_parameters.c_str(), nullptr, SW_SHOWNORMAL));
        return started > 32;  // the shell's codes of failure are 32 and below
      }) {}

std::string Win32Platform::ProgramFolder() const {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // cut short: a longer path than MAX_PATH
  }
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::string() : Narrow(path.substr(0, slash));
}

bool Win32Platform::ShowTextFile(const std::string& path) {
  std::string windows_path = path;
  std::replace(windows_path.begin(), windows_path.end(), '/', '\\');
  const std::wstring wide = Widen(windows_path);
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;  // missing, a folder, or not ours to read
  CloseHandle(file);
  if (launch_(windows_path, "")) return true;
  return launch_("notepad.exe", "\"" + windows_path + "\"");
}

std::unique_ptr<DialogSite> Win32Platform::CreateSite(const DialogTemplate& tmpl, CDialog& dialog) {
  auto site = std::make_unique<Win32Site>(tmpl, dialog);
  if (!site->window()) return nullptr;
  return site;
}

}  // namespace tk::win32
