/*
 * Checks the scan, the name split, the clear decision and the fixed screens without starting a
 * process. The scan runs through a table shared with the tests of the built program, so both are
 * held to the same expectations. Text is caught by a CapturedOutput, whose Take flushes before it
 * returns the string.
 */
#include "console/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/captured_output_test_util.h"
#include "console/command_line_test_util.h"
#include "console/report_test_util.h"

namespace {

TEST(ScanCommandLine, EveryCaseOfTheTable) {
  for (const cases::CommandLineCase& c : cases::CommandLineCases()) {
    // These pointers borrow from the strings in c.argv, which outlive the call.
    std::vector<const char*> argv;
    for (const std::string& a : c.argv) argv.push_back(a.c_str());
    // The closing null matches what main receives; it is not counted in the argc passed below.
    argv.push_back(nullptr);
    CapturedOutput messages;
    const console::CommandLine line =
        console::ScanCommandLine(static_cast<int>(c.argv.size()), argv.data(), messages.sink);
    // The limit lines are compared as one string, so their order counts: "/D:10001 /N:0" must give
    // the size line first.
    EXPECT_EQ(messages.Take(), c.messages) << cases::Describe(c);
    EXPECT_EQ(line.show_usage, c.usage) << cases::Describe(c);
    EXPECT_EQ(line.dice_count, c.count) << cases::Describe(c);
    EXPECT_EQ(line.dice_size, c.size) << cases::Describe(c);
  }
}

TEST(ScanCommandLine, NoArgumentVectorAtAllShowsUsage) {
  // With argc 0 the scan returns before it reads the vector, so the null element is never
  // dereferenced.
  const char* argv[] = {nullptr};
  CapturedOutput messages;
  EXPECT_TRUE(console::ScanCommandLine(0, argv, messages.sink).show_usage);
  EXPECT_EQ(messages.Take(), "");
}

TEST(ProgramName, IsTheLastPathComponent) {
  // A trailing separator leaves an empty name, and the backslash rows differ by platform because
  // the separator set does.
  const struct {
    const char* invoked;
    const char* name;
  } cases[] = {
      {"pipcast", "pipcast"},
      {"/data/bin/pipcast", "pipcast"},
      {"/tmp/xn:4", "xn:4"},
      {"./xn:4", "xn:4"},
      {"dir/", ""},
      {"/", ""},
      {"", ""},
      {"a//b", "b"},
#ifdef _WIN32
      {"C:\\games\\xn:4", "xn:4"},
      {"..\\bin/pipcast.exe", "pipcast.exe"},
      {"bin\\", ""},
#else
      {"C:\\games\\xn:4", "C:\\games\\xn:4"},  // a backslash is part of a POSIX file name
#endif
  };
  for (const auto& c : cases) EXPECT_EQ(console::ProgramName(c.invoked), c.name) << c.invoked;
}

TEST(WriteBanner, TwoEmptyLinesTitleAndOneEmptyLine) {
  CapturedOutput out;
  console::WriteBanner(out.sink);
  EXPECT_EQ(out.Take(), "\n\nPipwhirl v1.0 Pipdice project, MIT License\n\n");
}

TEST(WriteUsage, TheWholeScreen) {
  CapturedOutput piped;
  console::WriteUsage(piped.sink);
  EXPECT_EQ(piped.Take(), model::kUsage);
}

// Only a terminal that takes escape sequences is cleared; TERM=dumb or none at all gets none.
TEST(ClearsScreen, OnlyATerminalWithAKnownType) {
  // "dumber" shows that the whole value is compared, not a prefix.
  const struct {
    bool is_terminal;
    const char* term;
    bool clears;
  } cases[] = {
      {true, "xterm-256color", true}, {true, "linux", true},
      {true, "dumb", false},          {true, "", false},
      {true, nullptr, false},         {false, "xterm", false},
      {false, nullptr, false},        {true, "dumber", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(console::ClearsScreen(c.is_terminal, c.term), c.clears)
        << c.is_terminal << " " << (c.term != nullptr ? c.term : "(unset)");
}

}  // namespace
