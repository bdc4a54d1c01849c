// The Windows resources of pipdesk, made from the program's own data without any window
// toolkit: the dialog template as a resource script block, and the whole pipdesk.rc with its
// pipdesk.ico (icon group, version block, dialog).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/version.h"
#include "toolkit/icon.h"
#include "toolkit/template.h"

namespace pkg {

// The style names of one control, e.g. "WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | BS_PUSHLIKE
// | WS_TABSTOP" for a value button; the resource compiler turns them into numbers.
std::string ControlStyleNames(const tk::ControlTemplate& row);
// Its extended style names, "0" for none: "WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME".
std::string ControlExStyleNames(const tk::ControlTemplate& row);
// The window class of a control as the system's class ordinal, which the dialog manager knows
// without a name: "0x80 /* BUTTON */", "0x81 /* EDIT */" or "0x82 /* STATIC */".
std::string ControlClass(tk::ControlKind kind);
// The dialog's own style names: "WS_POPUP | WS_VISIBLE | ... | DS_SETFONT".
std::string DialogStyleNames(const tk::DialogTemplate& dlg);

// The extended dialog template as a resource-script block under the neutral language:
// header, caption, font and one CONTROL line per control in template order, e.g.
//   CONTROL "&Roll 'em", 1015, 0x80 /* BUTTON */, WS_CHILD | ..., 212, 195, 42, 15, 0, 0
std::string DialogScript(const tk::DialogTemplate& dlg);

// The whole resource script: windows.h, the icon group `icon_id` read from `ico_file`, the
// version block and the dialog template.
std::string ResourceScript(const tk::DialogTemplate& dlg, const res::VersionBlock& version,
                           int icon_id, std::string_view ico_file);

// Writes DIR/PROGRAM.rc and DIR/PROGRAM.ico from pipdesk's template, icon and version block.
// False with the reason in `why` when the icon cannot be stored or a file cannot be written.
bool WriteWindowsResources(const std::filesystem::path& dir, std::string_view program,
                           std::string* why);

}  // namespace pkg
