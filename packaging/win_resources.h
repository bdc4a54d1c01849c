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

// pipcast.exe's version block: pipdesk's numbers and maker with pipcast's own names, e.g.
// {"ProductName", "Pipcast"}, {"OriginalFilename", "pipcast.exe"}.
extern const res::VersionBlock kPipcastVersionInfo;

// What a program's application manifest says beyond the systems and the execution level.
enum class DpiAwareness {
  kUnaware,     // the system scales the program's window as a bitmap (a console program)
  kPerMonitor,  // per monitor: PerMonitorV2, where the system has it, else the older form
};

// The application manifest of `program` (e.g. "pipdesk"): Windows 7 to 11 as supported
// systems, run as the invoker, and `dpi`; no visual-styles entry, so the controls stay classic.
std::string Manifest(std::string_view program, const res::VersionBlock& version, DpiAwareness dpi);

// The manifest resource line: `1 24 "pipdesk.manifest"` (the program's own manifest).
std::string ManifestScript(std::string_view manifest_file);

// Writes the resources of PROGRAM into DIR: for "pipdesk" pipdesk.rc, pipdesk.ico and
// pipdesk.manifest (icon, version block, dialog template, per-monitor manifest); for "pipcast"
// pipcast.rc, pipcast.ico and pipcast.manifest (icon, its own version block, manifest). False
// with the reason in `why` for another program, an icon that cannot be stored or a file that
// cannot be written.
bool WriteWindowsResources(const std::filesystem::path& dir, std::string_view program,
                           std::string* why);

}  // namespace pkg
