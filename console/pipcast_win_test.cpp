// Runs the built pipcast.exe as a separate Windows process under chosen names and arguments,
// with pipes, a file or NUL as its standard output, and checks every byte it writes (each line
// feed as CR LF) and the status it ends with.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "console/command_line.h"
#include "console/command_line_test_util.h"
#include "console/report_test_util.h"
#include "toolkit/win32/win32_process.h"

namespace {

enum class Target { kPipe, kClosedPipe, kReadOnlyFile, kNul };

struct Outcome {
  std::string out, err;
  DWORD status = 0xFFFFFFFF;
  int64_t started_ms = 0, ended_ms = 0;  // wall clock around the run
};

// Milliseconds since 1970 of the system clock, as the seed counts them.
int64_t NowMs() {
  FILETIME t{};
  GetSystemTimeAsFileTime(&t);
  const uint64_t ticks = (static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  return static_cast<int64_t>((ticks - 116444736000000000ull) / 10000);
}

// "a\nb\n" -> "a\r\nb\r\n": what a program writing in text mode sends.
std::string CrLf(const std::string& text) {
  std::string s;
  for (char c : text) {
    if (c == '\n') s += '\r';
    s += c;
  }
  return s;
}

// One argument as the C runtime splits a command line: "" for an empty one, quotes around one
// with blanks or quotes, a backslash doubled before a quote.
std::string Quoted(const std::string& arg) {
  if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) return arg;
  std::string q = "\"";
  size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    q.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    q += c;
  }
  q.append(2 * backslashes, '\\');
  return q + '"';
}

// A text of this test, in the system's code page, as the wide text that CreateProcessA would
// pass on.
std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  const int n =
      MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
  return wide;
}

std::string ReadToEnd(HANDLE h) {
  std::string text;
  char chunk[8192];
  DWORD n = 0;
  while (ReadFile(h, chunk, sizeof chunk, &n, nullptr) && n > 0) text.append(chunk, n);
  CloseHandle(h);
  return text;
}

// A pipe whose write end the child inherits.
void InheritablePipe(HANDLE& read_end, HANDLE& write_end) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  if (!CreatePipe(&read_end, &write_end, &inherit, 0)) ADD_FAILURE() << "CreatePipe";
  SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
}

HANDLE OpenInheritable(const char* path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  const HANDLE h = CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                               disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) ADD_FAILURE() << "cannot open " << path;
  return h;
}

// A file that exists, opened for reading only: every write to it fails.
HANDLE ReadOnlyFile() {
  char dir[MAX_PATH], path[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  GetTempFileNameA(dir, "pip", 0, path);  // creates the empty file
  const HANDLE h = OpenInheritable(path, GENERIC_READ, OPEN_EXISTING);
  DeleteFileA(path);  // goes once the last handle is closed
  return h;
}

// pipcast.exe, built beside this test program.
const std::string& PipcastPath() {
  static const std::string path = [] {
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, sizeof self);
    std::string p = self;
    return p.substr(0, p.find_last_of("\\/") + 1) + PIPCAST_NAME;
  }();
  return path;
}

// Runs pipcast.exe with the wide `command_line` (it starts with the name it is invoked
// under), standard input from NUL and standard output on `target`.
Outcome RunCommandLine(std::wstring command_line, Target target) {
  Outcome run;

  HANDLE out_read = nullptr, out_write = nullptr, err_read = nullptr, err_write = nullptr;
  InheritablePipe(err_read, err_write);
  switch (target) {
    case Target::kPipe:
    case Target::kClosedPipe:
      InheritablePipe(out_read, out_write);
      break;
    case Target::kReadOnlyFile:
      out_write = ReadOnlyFile();
      break;
    case Target::kNul:
      out_write = OpenInheritable("NUL", GENERIC_WRITE, OPEN_EXISTING);
      break;
  }
  if (target == Target::kClosedPipe) {
    CloseHandle(out_read);  // the reader is gone before the first write
    out_read = nullptr;
  }
  const HANDLE in = OpenInheritable("NUL", GENERIC_READ, OPEN_EXISTING);

  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = in;
  start.hStdOutput = out_write;
  start.hStdError = err_write;
  PROCESS_INFORMATION process{};
  run.started_ms = NowMs();
  // Detached: the child has its three handles and no console, so none is made for it.
  const bool started = tk::win32::StartProcess(Wide(PipcastPath()), command_line, true,
                                               DETACHED_PROCESS, &start, &process);
  CloseHandle(in);
  CloseHandle(out_write);
  CloseHandle(err_write);
  if (!started) {
    ADD_FAILURE() << "cannot start " << PipcastPath() << ": " << GetLastError();
    if (out_read) CloseHandle(out_read);
    CloseHandle(err_read);
    return run;
  }
  std::thread errors([&] { run.err = ReadToEnd(err_read); });
  if (out_read) run.out = ReadToEnd(out_read);
  errors.join();
  WaitForSingleObject(process.hProcess, INFINITE);
  run.ended_ms = NowMs();
  GetExitCodeProcess(process.hProcess, &run.status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return run;
}

// Runs pipcast.exe with `argv` (element 0 is the name it is invoked under), quoted as the C
// runtime splits it, standard input from NUL and standard output on `target`.
Outcome RunPipcast(const std::vector<std::string>& argv, Target target = Target::kPipe) {
  std::string command_line;
  for (const std::string& a : argv) {
    if (!command_line.empty()) command_line += ' ';
    command_line += Quoted(a);
  }
  return RunCommandLine(Wide(command_line), target);
}

// The run's output is `before` and then the report of a run seeded with a seed its start could
// have made, all of it in text mode.
::testing::AssertionResult PrintedReportOfSomeSeed(const Outcome& run, const std::string& before,
                                                   int count, int size) {
  return model::IsReportOfSomeSeed(run.out, before, count, size, run.started_ms, run.ended_ms,
                                   CrLf);
}

// After the banner and `messages`: the usage screen with status 1 when `usage`, else the report
// of `count` `size`-sided dice with status 0; nothing on standard error either way.
void ExpectUsageOrReport(const Outcome& run, const std::string& messages, bool usage, int count,
                         int size) {
  const std::string before = model::Banner() + messages;
  if (usage) {
    EXPECT_EQ(run.status, 1u);
    EXPECT_EQ(run.out, CrLf(before + model::kUsage));
  } else {
    EXPECT_EQ(run.status, 0u);
    EXPECT_TRUE(PrintedReportOfSomeSeed(run, before, count, size));
  }
  EXPECT_EQ(run.err, "");
}

TEST(PipcastExe, EveryCommandLineOfTheTable) {
  std::vector<cases::CommandLineCase> table = cases::CommandLineCases();
  // Windows splits the invoked name at backslashes as well.
  table.push_back({{"C:\\games\\xn:4", "/D:6"}, "", false, 4, 6});
  table.push_back({{"..\\bin/xd:9.exe", "/N:2"}, "", false, 2, 9});
  for (const cases::CommandLineCase& c : table) {
    SCOPED_TRACE(cases::Describe(c));
    const Outcome run = RunPipcast(c.argv);
    ExpectUsageOrReport(run, c.messages, c.usage, c.count, c.size);
  }
}

// Characters above 0x7F are no switch letter, digit or "?", whatever the code page would
// make of them: fullwidth letters and digits and letters with marks stay what they are.
TEST(PipcastExe, WideCommandLinesLeaveEveryCharacterAbove0x7FAlone) {
  const std::string size_limit = std::string(console::kSizeLimitLine) + "\n";
  const struct {
    std::wstring_view line;
    std::string messages;
    bool usage;
    int count, size;
  } cases[] = {
      {L"pipcast -ん /D:8", "", false, 1, 8},  // no help request
      {L"pipcast -ん", "", true, 0, 0},        // and no switch either
      {L"pipcast /N:2 /Ｄ:７", "", false, 2, 6},
      {L"pipcast /Ď:12 /N:3", "", false, 3, 6},
      {L"pipcast /Ｎ:４", "", true, 0, 0},
      {L"pipcast /D:１２ /N:2", size_limit, false, 2, 6},  // no digit run: refused
      {L"pipcast \"/D:9 ん\"", "", false, 1, 9},           // one argument, quoted
      {L"\"C:\\Pipdice ん\\pipcast.exe\" /N:4", "", false, 4, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    const Outcome run = RunCommandLine(std::wstring(c.line), Target::kPipe);
    ExpectUsageOrReport(run, c.messages, c.usage, c.count, c.size);
  }
}

TEST(PipcastExe, AFailedWriteEndsWithStatusTwoAndOneLine) {
  for (const std::vector<std::string>& argv :
       {std::vector<std::string>{"pipcast", "/D:6"}, {"pipcast"}, {"pipcast", "/N:10000"}}) {
    SCOPED_TRACE(argv.size());
    const Outcome run = RunPipcast(argv, Target::kReadOnlyFile);
    EXPECT_EQ(run.status, 2u);
    EXPECT_EQ(run.err, "pipcast: cannot write to standard output: Permission denied\r\n");
  }
}

TEST(PipcastExe, AClosedPipeEndsQuietlyWithStatusTwo) {
  for (const std::vector<std::string>& argv :
       {std::vector<std::string>{"pipcast", "/N:10000"}, {"pipcast"}}) {
    SCOPED_TRACE(argv.size());
    const Outcome run = RunPipcast(argv, Target::kClosedPipe);
    EXPECT_EQ(run.status, 2u);
    EXPECT_EQ(run.err, "");
  }
}

// NUL is a character device but no console: nothing is cleared and every write goes through.
TEST(PipcastExe, NulTakesEverything) {
  EXPECT_EQ(RunPipcast({"pipcast"}, Target::kNul).status, 1u);
  const Outcome run = RunPipcast({"pipcast", "/N:10000"}, Target::kNul);
  EXPECT_EQ(run.status, 0u);
  EXPECT_EQ(run.err, "");
}

}  // namespace
