#include "panel/roll_template.h"

// After the panel's headers: it includes windows.h, whose macros clash with their names.
#include "app/win32/pipdesk_outside.h"

namespace pipdesk_outside {

tk::win32::Started StartPipdesk(const std::string& arguments) {
  return tk::win32::StartAndFindWindow(PIPDESK_EXE, arguments, std::string(res::kDialogCaption),
                                       20000);
}

std::string ItemText(HWND dialog, int id) {
  char text[512] = {};
  DWORD_PTR copied = 0;
  SendMessageTimeoutA(GetDlgItem(dialog, id), WM_GETTEXT, sizeof text,
                      reinterpret_cast<LPARAM>(text), SMTO_NORMAL, 5000, &copied);
  return text;
}

HWND FindBox(DWORD id, HWND dialog, unsigned timeout_ms) {
  struct Search {
    DWORD id;
    HWND dialog, found;
  } search{id, dialog, nullptr};
  const ULONGLONG until = GetTickCount64() + timeout_ms;
  for (;;) {
    EnumWindows(
        [](HWND w, LPARAM l) -> BOOL {
          auto* s = reinterpret_cast<Search*>(l);
          DWORD owner = 0;
          GetWindowThreadProcessId(w, &owner);
          if (owner != s->id || w == s->dialog || !IsWindowVisible(w)) return TRUE;
          if (!GetDlgItem(w, 0xFFFF)) return TRUE;  // a message box has its text there
          s->found = w;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (search.found || GetTickCount64() >= until) return search.found;
    Sleep(20);
  }
}

}  // namespace pipdesk_outside
