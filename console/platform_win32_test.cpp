#include "console/platform.h"

#include <errno.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Standard output replaced by `handle` for the life of the object.
class StandardOutputAs {
 public:
  explicit StandardOutputAs(HANDLE handle) : saved_(GetStdHandle(STD_OUTPUT_HANDLE)) {
    SetStdHandle(STD_OUTPUT_HANDLE, handle);
  }
  ~StandardOutputAs() { SetStdHandle(STD_OUTPUT_HANDLE, saved_); }

 private:
  HANDLE saved_;
};

// Everything `write` sends to standard output while it is a pipe, read as it arrives.
template <typename Write>
std::string ThroughAPipe(Write write) {
  HANDLE read_end = nullptr, write_end = nullptr;
  EXPECT_TRUE(CreatePipe(&read_end, &write_end, nullptr, 0));
  std::string got;
  std::thread reader([&] {
    char chunk[4096];
    DWORD n = 0;
    while (ReadFile(read_end, chunk, sizeof chunk, &n, nullptr) && n > 0) got.append(chunk, n);
  });
  {
    StandardOutputAs out(write_end);
    write();
  }
  CloseHandle(write_end);
  reader.join();
  CloseHandle(read_end);
  return got;
}

TEST(DrainToStandardOutput, WritesEachLineFeedAsCrLf) {
  const std::string many(20000, '\n');  // more than the drain's own buffer holds at once
  const struct {
    std::string in, out;
  } cases[] = {
      {"a\nb\n\n", "a\r\nb\r\n\r\n"},
      {"no line feed", "no line feed"},
      {"\r\n", "\r\r\n"},  // only line feeds change
      {many,
       [&] {
         std::string s;
         for (size_t i = 0; i < many.size(); ++i) s += "\r\n";
         return s;
       }()},
  };
  for (const auto& c : cases) {
    int error = -1;
    const std::string got = ThroughAPipe(
        [&] { error = console::DrainToStandardOutput(nullptr, c.in.data(), c.in.size()); });
    EXPECT_EQ(error, 0);
    EXPECT_EQ(got, c.out) << c.in.substr(0, 20);
  }
}

TEST(DrainToStandardOutput, NamesTheFailureAsAnErrnoValue) {
  char dir[MAX_PATH], path[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  GetTempFileNameA(dir, "pip", 0, path);
  const HANDLE read_only = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
  HANDLE gone_reader = nullptr, no_reader = nullptr;
  CreatePipe(&gone_reader, &no_reader, nullptr, 0);
  CloseHandle(gone_reader);
  // A named pipe whose server end has let its client go: writes give ERROR_PIPE_NOT_CONNECTED,
  // which is what a reader that goes away under Wine leaves.
  const std::string pipe_name =
      "\\\\.\\pipe\\pipcast_test_" + std::to_string(GetCurrentProcessId());
  const HANDLE server = CreateNamedPipeA(pipe_name.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE, 1,
                                         4096, 4096, 0, nullptr);
  const HANDLE disconnected = CreateFileA(pipe_name.c_str(), GENERIC_WRITE, 0, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  DisconnectNamedPipe(server);
  {
    SetLastError(0);
    DWORD written = 0;
    EXPECT_FALSE(WriteFile(disconnected, "x", 1, &written, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PIPE_NOT_CONNECTED));
  }
  const struct {
    const char* what;
    HANDLE handle;
    int error;
  } cases[] = {
      {"a file open for reading", read_only, EACCES},
      {"a pipe whose reader went away", no_reader, EPIPE},
      {"a named pipe whose server let it go", disconnected, EPIPE},
      {"no handle at all", nullptr, EBADF},
      {"an invalid handle", INVALID_HANDLE_VALUE, EBADF},
  };
  for (const auto& c : cases) {
    StandardOutputAs out(c.handle);
    EXPECT_EQ(console::DrainToStandardOutput(nullptr, "x\n", 2), c.error) << c.what;
  }
  CloseHandle(no_reader);
  CloseHandle(disconnected);
  CloseHandle(server);
  CloseHandle(read_only);
  DeleteFileA(path);
}

// The C runtime's rules for blanks, quotes and backslashes, and UTF-8 for what lies above
// 0x7F, so that "/Ｄ:７" keeps bytes that are no switch letter and no digit.
TEST(SplitCommandLine, SplitsAsTheRuntimeAndKeepsWideCharactersAsUtf8) {
  const struct {
    std::wstring_view line;
    std::vector<std::string> args;
  } cases[] = {
      {L"pipcast /D:6 /N:2", {"pipcast", "/D:6", "/N:2"}},
      {L"  pipcast", {"", "pipcast"}},  // a blank first: the name is empty
      {L"pipcast\t /d:4 \t", {"pipcast", "/d:4"}},
      {L"\"C:\\Program Files\\pipcast.exe\" /N:3", {"C:\\Program Files\\pipcast.exe", "/N:3"}},
      {L"C:\\games\\x\"n\" \"\"", {"C:\\games\\xn", ""}},
      {L"p \"/D:9 x\" a\"b c\"d", {"p", "/D:9 x", "ab cd"}},
      {L"p a\\\\\"b c\"", {"p", "a\\b c"}},  // 2n backslashes: n, and the quote opens
      {L"p a\\\"b", {"p", "a\"b"}},          // 2n+1: n and a literal quote
      {L"p a\\b\\", {"p", "a\\b\\"}},        // no quote after them: as they stand
      {L"p \"a\"\"b\"", {"p", "a\"b"}},      // a doubled quote inside quotes
      {L"p -ん /Ｄ:７ /Ď:12", {"p", "-\xE3\x82\x93", "/\xEF\xBC\xA4:\xEF\xBC\x97", "/\xC4\x8E:12"}},
      {L"p \xD800x", {"p", "\xEF\xBF\xBDx"}},  // a lone surrogate: U+FFFD
  };
  for (const auto& c : cases) {
    EXPECT_EQ(console::SplitCommandLine(c.line), c.args)
        << std::string(c.line.begin(), c.line.end());
  }
}

TEST(ClearConsole, LeavesAPipeAndNulAlone) {
  char buffer[console::OutputSink::kMaxReserve];
  console::OutputSink out(buffer, sizeof buffer, console::DrainToStandardOutput, nullptr);
  const std::string piped = ThroughAPipe([&] {
    out.Write("pending\n");
    console::ClearConsole(out);
    out.Flush();
  });
  EXPECT_EQ(piped, "pending\r\n");

  const HANDLE nul = CreateFileA("NUL", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  StandardOutputAs to_nul(nul);
  out.Write("pending\n");
  console::ClearConsole(out);  // NUL is no console: the text stays in the sink
  char* end = out.Reserve(0);
  EXPECT_EQ(std::string(buffer, end), "pending\n");
  out.Flush();
  EXPECT_EQ(out.error(), 0);
  CloseHandle(nul);
}

// A console of the test's own as standard output. Wine makes a console screen only when it
// has an X display; without one the test is skipped.
class OwnConsole : public ::testing::Test {
 protected:
  void SetUp() override {
    FreeConsole();
    if (AllocConsole()) {
      console_ =
          CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    }
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (console_ == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(console_, &info)) {
      if (std::getenv("DISPLAY") != nullptr) FAIL() << "no console screen despite a display";
      GTEST_SKIP() << "no console screen without a display";
    }
    size_ = info.dwSize;
    out_.emplace(console_);
  }
  void TearDown() override {
    out_.reset();
    if (console_ != INVALID_HANDLE_VALUE) CloseHandle(console_);
    FreeConsole();
  }

  // The whole screen, row after row.
  std::string Screen() const {
    std::string cells(static_cast<size_t>(size_.X) * static_cast<size_t>(size_.Y), '?');
    DWORD n = 0;
    ReadConsoleOutputCharacterA(console_, cells.data(), static_cast<DWORD>(cells.size()), {0, 0},
                                &n);
    cells.resize(n);
    return cells;
  }

  HANDLE console_ = INVALID_HANDLE_VALUE;
  COORD size_{};
  std::optional<StandardOutputAs> out_;
};

TEST_F(OwnConsole, ClearBlanksTheScreenAfterThePendingOutputAndGoesHome) {
  DWORD n = 0;
  WriteFile(console_, "earlier\r\nlines\r\n", 16, &n, nullptr);
  SetConsoleTextAttribute(console_, FOREGROUND_RED | BACKGROUND_BLUE);
  char buffer[console::OutputSink::kMaxReserve];
  console::OutputSink out(buffer, sizeof buffer, console::DrainToStandardOutput, nullptr);
  out.Write("banner\n");  // on the console before the clear, so the clear takes it away
  console::ClearConsole(out);
  out.Write("U");
  out.Flush();
  EXPECT_EQ(out.error(), 0);

  const std::string screen = Screen();
  ASSERT_EQ(screen.size(), static_cast<size_t>(size_.X) * static_cast<size_t>(size_.Y));
  std::string blank_but_u(screen.size(), ' ');
  blank_but_u[0] = 'U';
  EXPECT_EQ(screen, blank_but_u);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  GetConsoleScreenBufferInfo(console_, &info);
  EXPECT_EQ(info.dwCursorPosition.X, 1);
  EXPECT_EQ(info.dwCursorPosition.Y, 0);
  WORD last = 0;
  ReadConsoleOutputAttribute(
      console_, &last, 1, {static_cast<SHORT>(size_.X - 1), static_cast<SHORT>(size_.Y - 1)}, &n);
  EXPECT_EQ(last, FOREGROUND_RED | BACKGROUND_BLUE);  // blanked in the current colours
}

}  // namespace
