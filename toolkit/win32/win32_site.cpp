// The toolkit's headers come first: windows.h then renames MessageBox, GetWindowText and
// LoadIcon and defines ICON_BIG, IDOK and friends as macros, so below this point the system's
// names are written with their A suffix and the toolkit's types with tk::.
#include "toolkit/win32/win32_site.h"

#include "toolkit/icon.h"

#include <windows.h>

#include <cstring>
#include <cwchar>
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

// The window property that keeps a number edit's own window procedure while ours runs first.
constexpr char kEditProcedure[] = "pipdesk.NumberEdit.Procedure";

// The clipboard's text, or nullopt when it holds none or cannot be opened. The system gives
// CF_TEXT as CF_UNICODETEXT too. A text without its terminating zero is read to its end.
std::optional<std::wstring> ClipboardText(HWND owner) {
  if (!OpenClipboard(owner)) return std::nullopt;
  std::optional<std::wstring> text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text.emplace(chars, wcsnlen(chars, GlobalSize(data) / sizeof(wchar_t)));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

// Whether pasting `paste` over the selection of `edit` leaves text that the edit holds whole
// and that is digits only: "12" over nothing in "3" fits; "1 2", "-1" and a text longer than
// the edit's limit do not.
bool PasteFits(HWND edit, std::wstring_view paste) {
  if (paste.find_first_not_of(L"0123456789") != std::wstring_view::npos) return false;
  DWORD start = 0, end = 0;
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const size_t length = static_cast<size_t>(GetWindowTextLengthW(edit));
  const size_t selected = end > start ? end - start : 0;
  const size_t kept = length > selected ? length - selected : 0;
  const size_t limit = static_cast<size_t>(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0));
  return kept + paste.size() <= limit;
}

// A number edit's procedure: a paste that would not go in whole, or that holds anything but
// digits, is refused with the beep of a refused key and the edit keeps its text (the edit's
// own paste would cut a long one at its limit: "000...07" would lose its 7). Everything else
// goes to the edit's own procedure.
LRESULT CALLBACK NumberEditProcedure(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
  auto own = reinterpret_cast<WNDPROC>(GetPropA(edit, kEditProcedure));
  if (message == WM_PASTE && !(GetWindowLongA(edit, GWL_STYLE) & ES_READONLY)) {
    const std::optional<std::wstring> paste = ClipboardText(edit);
    if (paste && !paste->empty() && !PasteFits(edit, *paste)) {
      MessageBeep(MB_OK);
      return 0;
    }
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own));
    RemovePropA(edit, kEditProcedure);
  }
  return CallWindowProcA(own, edit, message, wparam, lparam);
}

// Puts NumberEditProcedure in front of the number edit's own procedure.
void RefuseUnfitPastes(HWND edit) {
  SetPropA(edit, kEditProcedure, reinterpret_cast<HANDLE>(GetWindowLongPtrA(edit, GWLP_WNDPROC)));
  SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NumberEditProcedure));
}

}  // namespace

struct Win32Site::PaintState {
  PAINTSTRUCT ps{};
  HDC context = nullptr;
};

// --- controls ---

CString Win32Control::Text() const {
  const int length = GetWindowTextLengthA(Hwnd(window_));
  CString text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
  const int copied = GetWindowTextA(Hwnd(window_), text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
  return text;
}

void Win32Control::SetText(const CString& text) {
  SetWindowTextA(Hwnd(window_), text.c_str());
  // A single-line edit sends EN_CHANGE for a set text; the system's multi-line edit sends
  // nothing, so it is raised here as the same notification, once.
  if (row_->kind == ControlKind::Edit && (row_->style & kMultiLine)) {
    HWND edit = Hwnd(window_);
    SendMessageA(GetParent(edit), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(edit), EN_CHANGE),
                 reinterpret_cast<LPARAM>(edit));
  }
}

bool Win32Control::Checked() const {
  if (row_->kind != ControlKind::RadioButton && row_->kind != ControlKind::CheckBox) return false;
  return SendMessageA(Hwnd(window_), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Control::SetChecked(bool checked) {
  if (row_->kind != ControlKind::RadioButton && row_->kind != ControlKind::CheckBox) return;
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
    : template_(&tmpl), dialog_(&dialog), paint_(std::make_unique<PaintState>()) {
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
  std::vector<std::unique_ptr<Win32Control>> controls;
  HWND child = GetWindow(window, GW_CHILD);
  for (const ControlTemplate& row : tmpl.controls) {
    if (!child || (GetDlgCtrlID(child) & 0xFFFF) != (row.id & 0xFFFF)) {
      DestroyWindow(window);
      return;
    }
    if (row.kind == ControlKind::Edit && (row.style & kNumber)) RefuseUnfitPastes(child);
    controls.push_back(std::make_unique<Win32Control>(row, child));
    child = GetWindow(child, GW_HWNDNEXT);
  }
  window_ = window;
  controls_ = std::move(controls);
}

Win32Site::~Win32Site() {
  ended_ = true;
  if (window_) {
    SetWindowLongPtrA(Hwnd(window_), DWLP_USER, 0);
    DestroyWindow(Hwnd(window_));
  }
}

WindowHandle Win32Site::Item(int id) const {
  const int index = IndexOfId(*template_, id);
  return index < 0 ? nullptr : controls_[static_cast<size_t>(index)]->window();
}

SystemIcon Win32Site::SystemIconOf(tk::HICON icon) {
  if (!icon) return nullptr;
  return LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(icon->id));
}

void Win32Site::Report(Event event, int id) {
  if (ended_) return;
  dialog_->Dispatch(event, id);
}

intptr_t Win32Site::HandleMessage(unsigned message, uintptr_t wparam, intptr_t lparam) {
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      const int code = HIWORD(wparam);
      if (lparam == 0)
        Report(Event::Command, id);  // a menu or accelerator command
      else if (code == BN_CLICKED)
        Report(Event::Clicked, id);
      else if (code == EN_CHANGE)
        Report(Event::Changed, id);
      return TRUE;
    }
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
      if (!ended_) dialog_->Dispatch(Event::QueryDragIcon, 0, &answer);
      return reinterpret_cast<intptr_t>(SystemIconOf(answer));
    }
    default:
      return FALSE;
  }
}

intptr_t Win32Site::Paint() {
  default_paint_ = false;
  paint_->context = nullptr;
  if (!ended_) dialog_->Dispatch(Event::Paint, 0);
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

int Win32Site::ShowMessage(const CString& text, const CString& caption, unsigned type) {
  MessageBoxA(Hwnd(window_), text.c_str(), caption.c_str(), type);
  return IDOK;
}

int Win32Site::RunModal() {
  if (ended_) return end_code_;  // ended while it was being set up: never shown
  ShowWindow(Hwnd(window_), SW_SHOW);
  UpdateWindow(Hwnd(window_));
  MSG msg;
  while (!ended_) {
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
  return ended_ ? end_code_ : -1;
}

void Win32Site::EndModal(int code) {
  ended_ = true;
  end_code_ = code;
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

std::unique_ptr<DialogSite> Win32Platform::CreateSite(const DialogTemplate& tmpl, CDialog& dialog) {
  auto site = std::make_unique<Win32Site>(tmpl, dialog);
  if (!site->window()) return nullptr;
  return site;
}

}  // namespace tk::win32
