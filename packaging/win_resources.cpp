/*
 * Turns dialog, version and icon data into the text of a resource script and an application
 * manifest, and writes both beside the icon file. WriteWindowsResources drives it: it picks the
 * data by program name, builds the icon, then stores the .ico, the .manifest and the .rc. The
 * script builders only return strings; Write alone touches the disk. Style bits become names
 * through tables, and the order of a table's rows is the order of the names in the script. The .rc
 * refers to the other two by bare file name, so the three belong in one directory.
 */
#include "packaging/win_resources.h"

#include <fstream>

#include "app/icon.h"
#include "packaging/resgen.h"
#include "panel/roll_template.h"
#include "text/notice.h"

namespace pkg {
namespace {

// One style flag of ours and the resource compiler's name for it.
struct StyleName {
  // Tested with a plain &, so a value of several bits would match as soon as one of them is set.
  uint32_t flag;
  std::string_view name;
};

// Flags that mean the same for every kind of control.
constexpr StyleName kCommonStyles[] = {
    {tk::kGroup, "WS_GROUP"},     {tk::kTabStop, "WS_TABSTOP"}, {tk::kBorder, "WS_BORDER"},
    {tk::kHScroll, "WS_HSCROLL"}, {tk::kVScroll, "WS_VSCROLL"},
};
constexpr StyleName kButtonStyles[] = {
    {tk::kPushLike, "BS_PUSHLIKE"},  {tk::kLeftText, "BS_LEFTTEXT"}, {tk::kAlignLeft, "BS_LEFT"},
    {tk::kAlignCenter, "BS_CENTER"}, {tk::kVCenter, "BS_VCENTER"},
};
constexpr StyleName kEditStyles[] = {
    {tk::kMultiLine, "ES_MULTILINE"},     {tk::kReadOnly, "ES_READONLY"},
    {tk::kAutoHScroll, "ES_AUTOHSCROLL"}, {tk::kWantReturn, "ES_WANTRETURN"},
    {tk::kNumber, "ES_NUMBER"},
};
// kAlignCenter is also in the button table under another name, which is why each kind has a table
// of its own.
constexpr StyleName kStaticStyles[] = {{tk::kAlignCenter, "SS_CENTER"}};
// Looked up in ex_style, not in style like the tables above.
constexpr StyleName kExStyles[] = {
    {tk::kExClientEdge, "WS_EX_CLIENTEDGE"},
    {tk::kExDlgModalFrame, "WS_EX_DLGMODALFRAME"},
    {tk::kExTransparent, "WS_EX_TRANSPARENT"},
};
// kWsExAppWindow sits in the same style word but has no row here, because DialogScript writes it
// as a separate EXSTYLE line.
constexpr StyleName kDialogStyles[] = {
    {tk::kWsPopup, "WS_POPUP"},
    {tk::kWsVisible, "WS_VISIBLE"},
    {tk::kWsCaption, "WS_CAPTION"},
    {tk::kWsSysMenu, "WS_SYSMENU"},
    {tk::kWsMinimizeBox, "WS_MINIMIZEBOX"},
    {tk::kDsModalFrame, "DS_MODALFRAME"},
    {tk::kDsSetFont, "DS_SETFONT"},
};

// The separator goes in front of a name only when something is already there, so a list that
// starts empty gets no leading bar.
void Append(std::string& out, std::string_view name) {
  if (!out.empty()) out += " | ";
  out += name;
}

// N is deduced from the table, so tables of any length fit without a count. A bit that has no row
// adds nothing to the text.
template <size_t N>
void AppendSet(std::string& out, uint32_t flags, const StyleName (&names)[N]) {
  for (const StyleName& s : names)
    if (flags & s.flag) Append(out, s.name);
}

// The basic style that says what kind of button, edit or static the control is.
std::string_view KindStyle(const tk::ControlTemplate& row) {
  // There is no default case, so a compiler can warn when a new kind is added without a style.
  switch (row.kind) {
    case tk::ControlKind::GroupBox:
      return "BS_GROUPBOX";
    case tk::ControlKind::RadioButton:
      return "BS_AUTORADIOBUTTON";
    case tk::ControlKind::CheckBox:
      return "BS_AUTOCHECKBOX";
    case tk::ControlKind::PushButton:
      // The two push button styles are alternative values of one type field, so kDefPush picks one
      // here instead of adding a name through kButtonStyles.
      return (row.style & tk::kDefPush) ? "BS_DEFPUSHBUTTON" : "BS_PUSHBUTTON";
    case tk::ControlKind::Edit:
      return "ES_LEFT";
    case tk::ControlKind::Static:
      return "SS_LEFT";
  }
  // Reached only for a value outside the kinds above; "0" keeps the style expression valid and
  // adds no bits.
  return "0";
}

// Left, top, width and height, the order that both DIALOGEX and CONTROL expect; the last two are
// sizes, not the right and bottom edges.
std::string Rect(const tk::DlgRect& r) {
  return std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.cx) + ", " +
         std::to_string(r.cy);
}

bool Write(const std::filesystem::path& path, const std::string& bytes, std::string* why) {
  std::error_code ec;
  // The error code keeps this call from throwing. It is not looked at, since a directory that
  // could not be made shows up as a failed open below.
  std::filesystem::create_directories(path.parent_path(), ec);
  // Binary mode keeps the icon's bytes and the line feeds of the text unchanged on every system.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a write error that appears only then, such as a full disk,
  // still reaches the test below.
  out.close();
  if (!out && why) *why = "cannot write " + path.string();
  return static_cast<bool>(out);
}

// pipcast's string table: its own names beside pipdesk's maker and numbers.
constexpr res::VersionString kPipcastStrings[] = {
    {"CompanyName", res::kMakerName},
    {"LegalCopyright", text::kMakerNotice},
    {"FileDescription", "Pipcast console dice roller"},
    {"FileVersion", "1.2"},
    {"InternalName", "pipcast"},
    {"OriginalFilename", "pipcast.exe"},
    {"ProductName", "Pipcast"},
    {"ProductVersion", "1.2"},
};

// The systems a manifest declares, oldest first, each by its compatibility id.
constexpr std::string_view kSupportedSystems[][2] = {
    {"Windows 7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"},
    {"Windows 8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"},
    {"Windows 8.1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"},
    {"Windows 10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"},
};

std::string Dotted(const std::array<uint16_t, 4>& v) {
  return std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]) + "." +
         std::to_string(v[3]);
}

// "pipdesk" -> "Pipdesk".
std::string Capitalised(std::string_view program) {
  std::string out(program);
  // Plain ASCII arithmetic, independent of the locale: 'p' is 112 and 112 - 32 is 80, 'P'. Other
  // first characters stay as they are.
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 32);
  return out;
}

}  // namespace

const res::VersionBlock kPipcastVersionInfo = [] {
  res::VersionBlock block = res::kVersionInfo;
  // Only the strings change; the numbers stay those of the copied block, so a new version number
  // there reaches pipcast too, while the "1.2" texts in kPipcastStrings are changed by hand.
  block.strings = kPipcastStrings;
  return block;
}();

std::string Manifest(std::string_view program, const res::VersionBlock& version, DpiAwareness dpi) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">\n"
      "  <assemblyIdentity type=\"win32\" name=\"Pipdice." +
      Capitalised(program) + "\" version=\"" + Dotted(version.file_version) +
      "\" processorArchitecture=\"amd64\"/>\n"
      "  <trustInfo xmlns=\"urn:schemas-microsoft-com:asm.v3\">\n"
      "    <security>\n"
      "      <requestedPrivileges>\n"
      "        <requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>\n"
      "      </requestedPrivileges>\n"
      "    </security>\n"
      "  </trustInfo>\n"
      "  <compatibility xmlns=\"urn:schemas-microsoft-com:compatibility.v1\">\n"
      "    <application>\n";
  // The name goes only into an XML comment, so it must not contain two hyphens in a row; the id is
  // what Windows reads.
  for (const auto& system : kSupportedSystems)
    xml += "      <!-- " + std::string(system[0]) + " -->\n      <supportedOS Id=\"" +
           std::string(system[1]) + "\"/>\n";
  xml +=
      "    </application>\n"
      "  </compatibility>\n";
  // kUnaware adds no element at all, because a process whose manifest is silent about DPI starts
  // as unaware.
  if (dpi == DpiAwareness::kPerMonitor) {
    // dpiAware "true/pm" is the per-monitor form of Windows 8.1; systems that know
    // dpiAwareness take the first form of its list that they have.
    xml +=
        "  <application xmlns=\"urn:schemas-microsoft-com:asm.v3\">\n"
        "    <windowsSettings>\n"
        "      <dpiAware "
        "xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>\n"
        "      <dpiAwareness "
        "xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, "
        "PerMonitor</dpiAwareness>\n"
        "    </windowsSettings>\n"
        "  </application>\n";
  }
  return xml + "</assembly>\n";
}

std::string ManifestScript(std::string_view manifest_file) {
  // 1 is the manifest a program's process is started with, 24 the manifest resource type.
  return "// The application manifest.\n1 24 " + RcQuote(manifest_file) + "\n";
}

std::string ControlClass(tk::ControlKind kind) {
  switch (kind) {
    case tk::ControlKind::Edit:
      return "0x81 /* EDIT */";
    case tk::ControlKind::Static:
      return "0x82 /* STATIC */";
    // Group boxes, radio buttons, check boxes and push buttons share one window class; KindStyle
    // tells them apart.
    default:
      return "0x80 /* BUTTON */";
  }
}

std::string ControlStyleNames(const tk::ControlTemplate& row) {
  std::string out = "WS_CHILD | WS_VISIBLE";
  // The kind's style comes before the optional ones. SS_LEFT is 0, so a centred static can list
  // SS_LEFT and SS_CENTER together and still be centred.
  Append(out, KindStyle(row));
  switch (row.kind) {
    case tk::ControlKind::Edit:
      AppendSet(out, row.style, kEditStyles);
      break;
    case tk::ControlKind::Static:
      AppendSet(out, row.style, kStaticStyles);
      break;
    default:
      AppendSet(out, row.style, kButtonStyles);
  }
  // Common flags come last: a static with only kGroup set gives "WS_CHILD | WS_VISIBLE | SS_LEFT |
  // WS_GROUP".
  AppendSet(out, row.style, kCommonStyles);
  return out;
}

std::string ControlExStyleNames(const tk::ControlTemplate& row) {
  std::string out;
  AppendSet(out, row.ex_style, kExStyles);
  return out.empty() ? "0" : out;
}

std::string DialogStyleNames(const tk::DialogTemplate& dlg) {
  std::string out;
  AppendSet(out, dlg.style, kDialogStyles);
  return out.empty() ? "0" : out;
}

std::string DialogScript(const tk::DialogTemplate& dlg) {
  std::string rc =
      "// The dialog template, under the neutral language.\n"
      "LANGUAGE 0x00, 0x00\n" +
      std::to_string(dlg.id) + " DIALOGEX " + Rect(dlg.rect) +
      ", 0\n"
      "STYLE " +
      DialogStyleNames(dlg) + "\n";
  // Optional line: the block has eight lines before the first control with it and seven without.
  if (dlg.style & tk::kWsExAppWindow) rc += "EXSTYLE WS_EX_APPWINDOW\n";
  rc += "CAPTION " + RcQuote(dlg.caption) + "\n";
  // After the face come weight, italic and character set, operands that FONT takes only in a
  // DIALOGEX template.
  rc += "FONT " + std::to_string(dlg.font_points) + ", " + RcQuote(dlg.font_face) +
        ", 0, 0, 0x1\n"
        "BEGIN\n";
  for (const tk::ControlTemplate& row : dlg.controls) {
    // The operands are told apart by position: caption, id, class, style, rectangle, extended
    // style, help id. None may be left out, hence the "0" for an empty extended style.
    rc += "  CONTROL " + RcQuote(row.caption) + ", " + std::to_string(row.id) + ", " +
          ControlClass(row.kind) + ", " + ControlStyleNames(row) + ", " + Rect(row.rect) + ", " +
          ControlExStyleNames(row) + ", " + std::to_string(row.help_id) + "\n";
  }
  return rc + "END\n";
}

std::string ResourceScript(const tk::DialogTemplate& dlg, const res::VersionBlock& version,
                           int icon_id, std::string_view ico_file) {
  // The header comes first because it defines the WS_, BS_ and other names used further down.
  return "#include <windows.h>\n" + VersionScript(version, icon_id, ico_file) + "\n" +
         DialogScript(dlg);
}

bool WriteWindowsResources(const std::filesystem::path& dir, std::string_view program,
                           std::string* why) {
  const bool desk = program == "pipdesk";
  // Checked before anything is built or written; the match is exact, so "Pipdesk" is refused.
  if (!desk && program != "pipcast") {
    if (why) *why = "no resources for a program named \"" + std::string(program) + "\"";
    return false;
  }
  std::string reason;
  // Made before the first write, so an icon that cannot be stored leaves the directory untouched.
  // The local reason lets the message get its prefix and lets the caller pass a null why.
  const auto ico = IcoFile(res::kMainframeIcon, res::kIconPalette, &reason);
  if (!ico) {
    if (why) *why = "the icon cannot be stored as 16 colours: " + reason;
    return false;
  }
  const std::string name(program);
  const res::VersionBlock& version = desk ? res::kVersionInfo : kPipcastVersionInfo;
  // pipcast has no dialog, so its script is put together here from the header and the version part
  // alone.
  const std::string script =
      desk ? ResourceScript(res::kRollDialog, version, res::kMainframeIcon.id, name + ".ico")
           : "#include <windows.h>\n" +
                 VersionScript(version, res::kMainframeIcon.id, name + ".ico");
  const DpiAwareness dpi = desk ? DpiAwareness::kPerMonitor : DpiAwareness::kUnaware;
  // The first failure stops the chain and leaves earlier files in place: if the manifest fails,
  // the .ico is already written and the .rc is not attempted.
  return Write(dir / (name + ".ico"), *ico, why) &&
         Write(dir / (name + ".manifest"), Manifest(program, version, dpi), why) &&
         Write(dir / (name + ".rc"), script + "\n" + ManifestScript(name + ".manifest"), why);
}

}  // namespace pkg
