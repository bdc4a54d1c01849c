#include "toolkit/web/page_numbers.h"

#include "toolkit/message_map.h"
#include "toolkit/template.h"
#include "toolkit/types.h"

namespace tk::web {
namespace {

constexpr long long Kind(ControlKind kind) {
  return static_cast<long long>(kind);
}
constexpr long long EventKind(Event event) {
  return static_cast<long long>(event);
}

}  // namespace

std::vector<PageNumber> SharedPageNumbers() {
  return {
      {"GROUP_BOX", Kind(ControlKind::GroupBox)},
      {"RADIO", Kind(ControlKind::RadioButton)},
      {"CHECK", Kind(ControlKind::CheckBox)},
      {"PUSH", Kind(ControlKind::PushButton)},
      {"EDIT", Kind(ControlKind::Edit)},
      {"STATIC", Kind(ControlKind::Static)},
      {"S_GROUP", kGroup},
      {"S_TABSTOP", kTabStop},
      {"S_PUSHLIKE", kPushLike},
      {"S_LEFTTEXT", kLeftText},
      {"S_DEFPUSH", kDefPush},
      {"S_ALIGNLEFT", kAlignLeft},
      {"S_ALIGNCENTER", kAlignCenter},
      {"S_VCENTER", kVCenter},
      {"S_NUMBER", kNumber},
      {"S_READONLY", kReadOnly},
      {"S_MULTILINE", kMultiLine},
      {"S_AUTOHSCROLL", kAutoHScroll},
      {"S_WANTRETURN", kWantReturn},
      {"S_BORDER", kBorder},
      {"S_HSCROLL", kHScroll},
      {"S_VSCROLL", kVScroll},
      {"EX_CLIENTEDGE", kExClientEdge},
      {"EX_MODALFRAME", kExDlgModalFrame},
      {"EX_TRANSPARENT", kExTransparent},
      {"CLICKED", EventKind(Event::Clicked)},
      {"CHANGED", EventKind(Event::Changed)},
      {"COMMAND", EventKind(Event::Command)},
      {"KIND_STEP", kEventKindStep},
      {"IDCANCEL", IDCANCEL},
      {"ID_HELP", ID_HELP},
  };
}

std::string PageNumbersLibrary(const std::vector<PageNumber>& numbers) {
  std::string out =
      "// Written by the build from toolkit/template.h, toolkit/message_map.h, toolkit/types.h\n"
      "// and toolkit/web/page_numbers.h (page_numbers_main.cpp); edit those, not this.\n"
      "globalThis.PipPageNumbers = {\n";
  for (const PageNumber& n : numbers) {
    out += "  ";
    out += n.name;
    out += ": " + std::to_string(n.value) + ",\n";
  }
  return out + "};\n";
}

}  // namespace tk::web
