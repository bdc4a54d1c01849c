#include "packaging/win_resources.h"

#include "packaging/resgen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "app/version.h"
#include "panel/resource.h"
#include "panel/roll_template.h"

namespace pkg {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One control of every kind of the panel, as its resource-script line.
TEST(WinResources, EachKindOfControlGetsItsClassAndStyles) {
  const std::string cases[] = {
      "  CONTROL \"Size:\", 1080, 0x80 /* BUTTON */, WS_CHILD | WS_VISIBLE | BS_GROUPBOX | BS_LEFT "
      "| "
      "WS_GROUP | WS_TABSTOP, 0, 1, 38, 209, 0, 0",
      "  CONTROL \"2\", 1046, 0x80 /* BUTTON */, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | "
      "BS_PUSHLIKE | WS_GROUP | WS_TABSTOP, 3, 18, 31, 15, WS_EX_CLIENTEDGE | "
      "WS_EX_DLGMODALFRAME, 0",
      "  CONTROL \"-\", 1073, 0x80 /* BUTTON */, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | "
      "BS_PUSHLIKE | WS_TABSTOP, 93, 20, 13, 10, 0, 0",
      "  CONTROL \"\", 1011, 0x81 /* EDIT */, WS_CHILD | WS_VISIBLE | ES_LEFT | ES_AUTOHSCROLL | "
      "ES_NUMBER | WS_TABSTOP | WS_BORDER, 152, 10, 74, 13, 0, 0",
      "  CONTROL \"\", 1014, 0x81 /* EDIT */, WS_CHILD | WS_VISIBLE | ES_LEFT | ES_MULTILINE | "
      "ES_READONLY | ES_WANTRETURN | WS_TABSTOP | WS_HSCROLL | WS_VSCROLL, 149, 89, 102, 103, "
      "WS_EX_TRANSPARENT, 0",
      "  CONTROL \"&Roll 'em\", 1015, 0x80 /* BUTTON */, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON "
      "| "
      "WS_GROUP | WS_TABSTOP, 212, 195, 42, 15, 0, 0",
      "  CONTROL \"&Clear\", 3, 0x80 /* BUTTON */, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | "
      "BS_CENTER "
      "| BS_VCENTER | WS_TABSTOP, 181, 195, 29, 15, 0, 0",
      "  CONTROL \"Enable\", 1021, 0x80 /* BUTTON */, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | "
      "BS_LEFTTEXT | WS_TABSTOP, 2, 199, 33, 10, 0, 0",
      "  CONTROL \"of Die\", 1076, 0x82 /* STATIC */, WS_CHILD | WS_VISIBLE | SS_LEFT | WS_GROUP, "
      "9, 9, "
      "20, 8, 0, 0",
  };
  const std::vector<std::string> lines = Lines(DialogScript(res::kRollDialog));
  for (const std::string& line : cases)
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST(WinResources, DialogScriptHasTheHeaderAndEveryControlInTemplateOrder) {
  const std::vector<std::string> lines = Lines(DialogScript(res::kRollDialog));
  ASSERT_EQ(lines.size(), 8u + 76u + 1u);
  EXPECT_EQ(lines[1], "LANGUAGE 0x00, 0x00");
  EXPECT_EQ(lines[2], "102 DIALOGEX 0, 0, 254, 210, 0");
  EXPECT_EQ(lines[3],
            "STYLE WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | "
            "DS_MODALFRAME | DS_SETFONT");
  EXPECT_EQ(lines[4], "EXSTYLE WS_EX_APPWINDOW");
  EXPECT_EQ(lines[5], "CAPTION \"Pipdesk  v1.2     Pipdice project, MIT License\"");
  EXPECT_EQ(lines[6], "FONT 8, \"Tahoma\", 0, 0, 0x1");
  EXPECT_EQ(lines[7], "BEGIN");
  for (size_t i = 0; i < res::kRollControls.size(); ++i) {
    const tk::ControlTemplate& row = res::kRollControls[i];
    EXPECT_EQ(lines[8 + i].rfind(
                  "  CONTROL " + RcQuote(row.caption) + ", " + std::to_string(row.id) + ", ", 0),
              0u)
        << lines[8 + i];
  }
  // The vertical caption keeps its line feeds as escapes, one per letter boundary.
  EXPECT_EQ(lines[8 + 75].rfind("  CONTROL \"E\\nn\\na\\nb\\nl\\ne\", -1, 0x82 /* STATIC */", 0),
            0u);
  EXPECT_EQ(lines.back(), "END");
}

TEST(WinResources, ResourceScriptNamesTheSystemHeaderIconVersionAndDialog) {
  const std::string rc = ResourceScript(res::kRollDialog, res::kVersionInfo, 128, "pipdesk.ico");
  EXPECT_EQ(rc.rfind("#include <windows.h>\n", 0), 0u);
  EXPECT_NE(rc.find("\n128 ICON \"pipdesk.ico\"\n"), std::string::npos);
  EXPECT_NE(rc.find("\n1 VERSIONINFO\n"), std::string::npos);
  EXPECT_NE(rc.find("\n102 DIALOGEX "), std::string::npos);
}

}  // namespace
}  // namespace pkg
