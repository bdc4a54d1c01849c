/*
 * Checks the generated resource text against the panel's real dialog and version data, then the
 * files written for each program. The first tests work on strings alone: Lines cuts a script into
 * lines, so a control can be compared whole or by its position. The last test writes into a
 * temporary directory and reads the results back with ReadAll. Expected lines spell out the style
 * names in order, so reordering a style table in the generator makes these tests fail even though
 * the compiled styles would be the same.
 */
#include "packaging/win_resources.h"

#include "packaging/resgen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "app/version.h"
#include "panel/resource.h"
#include "panel/roll_template.h"

namespace pkg {
namespace {

// getline drops the line feed, and a final one yields no empty extra line, so the last element of
// a dialog script is "END". Blank lines inside the text are kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One control of every kind of the panel, as its resource-script line.
TEST(WinResources, EachKindOfControlGetsItsClassAndStyles) {
  // Adjacent literals join into one string, so the breaks within a case add nothing to the
  // expected line.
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
  // Compares whole lines, including the two leading spaces, but accepts them at any position; the
  // next test checks the order.
  for (const std::string& line : cases)
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST(WinResources, DialogScriptHasTheHeaderAndEveryControlInTemplateOrder) {
  const std::vector<std::string> lines = Lines(DialogScript(res::kRollDialog));
  // Eight lines up to BEGIN, 76 controls and END make 85. It is an ASSERT because the fixed
  // indexes below would run past the end of a shorter script.
  ASSERT_EQ(lines.size(), 8u + 76u + 1u);
  EXPECT_EQ(lines[1], "LANGUAGE 0x00, 0x00");
  // The dialog's id, its rectangle as left, top, width and height, and a closing help id of 0.
  EXPECT_EQ(lines[2], "102 DIALOGEX 0, 0, 254, 210, 0");
  EXPECT_EQ(lines[3],
            "STYLE WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | "
            "DS_MODALFRAME | DS_SETFONT");
  // Present because the template sets kWsExAppWindow; without that flag each later line would move
  // up by one.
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
  // The icon id and file name are passed in here, so the ICON line expected below must come from
  // the arguments.
  const std::string rc = ResourceScript(res::kRollDialog, res::kVersionInfo, 128, "pipdesk.ico");
  EXPECT_EQ(rc.rfind("#include <windows.h>\n", 0), 0u);
  // The leading line feed ties each match to the start of a line, so the text cannot be found in
  // the middle of another statement.
  EXPECT_NE(rc.find("\n128 ICON \"pipdesk.ico\"\n"), std::string::npos);
  EXPECT_NE(rc.find("\n1 VERSIONINFO\n"), std::string::npos);
  EXPECT_NE(rc.find("\n102 DIALOGEX "), std::string::npos);
}

// Both programs run as the invoker on Windows 7 to 11 and keep the classic controls; only
// pipdesk is per-monitor DPI aware, as PerMonitorV2 with the older per-monitor form after it.
TEST(WinResources, ManifestsDeclareSystemsLevelAndDpiAwareness) {
  struct Case {
    std::string_view program;
    DpiAwareness dpi;
  };
  const Case cases[] = {{"pipdesk", DpiAwareness::kPerMonitor},
                        {"pipcast", DpiAwareness::kUnaware}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program));
    // Both programs get the same version block, as Manifest takes only the four file version
    // numbers from it and none of the strings.
    const std::string xml = Manifest(c.program, res::kVersionInfo, c.dpi);
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n", 0), 0u);
    EXPECT_TRUE(xml.ends_with("</assembly>\n"));
    // The XML declaration also has a version attribute, "1.0", so the four-part value is what
    // singles out the assembly's own.
    EXPECT_NE(xml.find("version=\"1.2.0.0\""), std::string::npos);
    EXPECT_NE(xml.find("<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>"),
              std::string::npos);
    for (std::string_view id :
         {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
          "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
      EXPECT_NE(xml.find("<supportedOS Id=\"" + std::string(id) + "\"/>"), std::string::npos) << id;
    EXPECT_EQ(xml.find("Common-Controls"), std::string::npos);
    const bool per_monitor = c.dpi == DpiAwareness::kPerMonitor;
    // Comparing two booleans checks both directions: the entry must be there for pipdesk and must
    // be missing for pipcast.
    EXPECT_EQ(xml.find(">PerMonitorV2, PerMonitor</dpiAwareness>") != std::string::npos,
              per_monitor);
    EXPECT_EQ(xml.find(">true/pm</dpiAware>") != std::string::npos, per_monitor);
  }
}

// A file that cannot be opened reads as an empty string, so a check that some text is absent
// relies on the earlier assertion that the write succeeded.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What wingen writes for each program, and a clear refusal for a name it does not know.
TEST(WinResources, WritesEachProgramsScriptIconAndManifest) {
  // The process id keeps test runs that happen at the same time out of each other's files. The
  // directory need not exist, since the first write creates it.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("win_resources_test_" + std::to_string(::getpid()));
  std::string why;
  ASSERT_TRUE(WriteWindowsResources(dir, "pipdesk", &why)) << why;
  // Goes into the same directory as pipdesk's files; every name starts with the program's, so
  // neither set overwrites the other.
  ASSERT_TRUE(WriteWindowsResources(dir, "pipcast", &why)) << why;

  const std::string desk = ReadAll(dir / "pipdesk.rc");
  EXPECT_NE(desk.find("\n102 DIALOGEX "), std::string::npos);
  EXPECT_NE(desk.find("VALUE \"ProductName\", \"Pipdesk\""), std::string::npos);
  // The manifest statement closes the script, after the dialog or, for pipcast, after the version
  // block.
  EXPECT_TRUE(desk.ends_with("\n1 24 \"pipdesk.manifest\"\n"));
  EXPECT_NE(ReadAll(dir / "pipdesk.manifest").find("PerMonitorV2"), std::string::npos);

  const std::string cast = ReadAll(dir / "pipcast.rc");
  // A console program has no dialog, so not even the keyword may appear.
  EXPECT_EQ(cast.find("DIALOGEX"), std::string::npos);
  EXPECT_NE(cast.find("\n1 VERSIONINFO\n"), std::string::npos);
  EXPECT_NE(cast.find("VALUE \"ProductName\", \"Pipcast\""), std::string::npos);
  EXPECT_NE(cast.find("VALUE \"OriginalFilename\", \"pipcast.exe\""), std::string::npos);
  EXPECT_NE(cast.find("VALUE \"CompanyName\", \"Pipdice project\""), std::string::npos);
  EXPECT_TRUE(cast.ends_with("\n1 24 \"pipcast.manifest\"\n"));
  // "dpiAware" is also the start of "dpiAwareness", so one search rules out both elements.
  EXPECT_EQ(ReadAll(dir / "pipcast.manifest").find("dpiAware"), std::string::npos);
  EXPECT_FALSE(ReadAll(dir / "pipcast.ico").empty());

  // An unknown name is refused before any file is made, and the reason quotes the name as it was
  // given.
  EXPECT_FALSE(WriteWindowsResources(dir, "pipdice", &why));
  EXPECT_EQ(why, "no resources for a program named \"pipdice\"");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace pkg
