// The clipboard's text as the number edits judge a paste by it: the system's wide text
// (CF_UNICODETEXT, which the system also gives for CF_TEXT), read within its block.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tk::win32 {

// The text of a clipboard block of `bytes` bytes at `chars`: its wide characters up to the
// first zero, never past the block's end. L"12345678" in a block of 10 bytes is "12345"; an odd
// last byte is no character (5 bytes hold "12"); a block without a zero is read to its end.
std::wstring TextOfBlock(const wchar_t* chars, size_t bytes);

// The clipboard's text, or nullopt when it holds none or cannot be opened by `owner` (an HWND).
std::optional<std::wstring> ClipboardText(void* owner);

}  // namespace tk::win32
