// The window layer's small vocabulary: strings, truth values, handles and command ids, named
// as the dialog code uses them (UpdateData(TRUE), MessageBox(..., MB_OK), IDCANCEL).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tk {

// The panel's 8-bit text type. Line breaks inside panel texts are "\r\r\n".
using CString = std::string;

// A window-layer truth value: 0 false, anything else true.
using BOOL = int;
#ifndef TRUE
inline constexpr BOOL TRUE = 1;
#endif
#ifndef FALSE
inline constexpr BOOL FALSE = 0;
#endif

struct IconResource;
// Handle of an icon loaded from the program's own resources; nullptr when there is none.
using HICON = const IconResource*;

// Command ids the layer itself knows.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int ID_HELP = 0xE146;

// Message box type with a single OK button and no icon.
inline constexpr unsigned MB_OK = 0;

// ShowWindow commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 1;

// Window icon slots for SetIcon.
inline constexpr int ICON_SMALL = 0;
inline constexpr int ICON_BIG = 1;

// The line break inside panel texts.
inline constexpr std::string_view kPanelBreak = "\r\r\n";

}  // namespace tk
