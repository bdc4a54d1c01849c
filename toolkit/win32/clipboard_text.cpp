#include "toolkit/win32/clipboard_text.h"

#include <windows.h>

#include <cwchar>

namespace tk::win32 {

std::wstring TextOfBlock(const wchar_t* chars, size_t bytes) {
  if (!chars) return {};
  return std::wstring(chars, wcsnlen(chars, bytes / sizeof(wchar_t)));
}

std::optional<std::wstring> ClipboardText(void* owner) {
  if (!OpenClipboard(static_cast<HWND>(owner))) return std::nullopt;
  std::optional<std::wstring> text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = TextOfBlock(chars, GlobalSize(data));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace tk::win32
