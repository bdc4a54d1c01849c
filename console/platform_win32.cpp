#include <errno.h>
#include <windows.h>

#include <string>
#include <vector>

#include "console/platform.h"

namespace console {

const std::string_view kPathSeparators = "\\/";

namespace {

// The errno value that names a failed write: a pipe whose reader went away is EPIPE, as on
// POSIX, so that the run ends quietly; whichever of the three errors the system gives for it
// (a named pipe's server that let its client go gives ERROR_PIPE_NOT_CONNECTED).
int ErrnoOfWriteError(DWORD error) {
  switch (error) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
      return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_ACCESS_DENIED:
      return EACCES;
    case ERROR_INVALID_HANDLE:
      return EBADF;
    default:
      return EIO;
  }
}

// Writes all `size` bytes to `handle`, or names the failure.
int WriteAll(HANDLE handle, const char* data, size_t size) {
  while (size > 0) {
    DWORD written = 0;
    const DWORD piece = static_cast<DWORD>(size < (1u << 30) ? size : (1u << 30));
    if (!WriteFile(handle, data, piece, &written, nullptr)) {
      return ErrnoOfWriteError(GetLastError());
    }
    if (written == 0) return EIO;
    data += written;
    size -= written;
  }
  return 0;
}

// Writes `data` to the standard handle `which` in text mode: "a\nb" goes out as "a\r\nb".
int DrainInTextMode(DWORD which, const char* data, size_t size) {
  const HANDLE handle = GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return EBADF;
  static char text[1 << 14];
  size_t used = 0;
  for (size_t i = 0; i < size; ++i) {
    if (used + 2 > sizeof text) {
      if (const int error = WriteAll(handle, text, used)) return error;
      used = 0;
    }
    if (data[i] == '\n') text[used++] = '\r';
    text[used++] = data[i];
  }
  return WriteAll(handle, text, used);
}

bool IsBlank(wchar_t c) {
  return c == L' ' || c == L'\t';
}

// One argument in UTF-8; a lone surrogate becomes U+FFFD, whose bytes are above 0x7F too.
std::string Utf8(std::wstring_view arg) {
  if (arg.empty()) return {};
  const int size = static_cast<int>(arg.size());
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, arg.data(), size, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, arg.data(), size, out.data(), bytes, nullptr, nullptr);
  return out;
}

// The program name at the start of `line`: up to the first blank, or between quotes, taken
// as it stands. Moves `i` past it.
std::wstring ProgramNameAt(std::wstring_view line, size_t& i) {
  std::wstring name;
  bool quoted = false;
  for (; i < line.size() && (quoted || !IsBlank(line[i])); ++i) {
    if (line[i] == L'"') {
      quoted = !quoted;
    } else {
      name += line[i];
    }
  }
  return name;
}

// The argument that starts at `i`: blanks inside quotes kept, 2n backslashes before a quote
// give n and the quote opens or closes, 2n+1 give n and a literal quote, a doubled quote
// inside quotes is a literal one. Moves `i` past it.
std::wstring ArgumentAt(std::wstring_view line, size_t& i) {
  std::wstring arg;
  bool quoted = false;
  while (i < line.size() && (quoted || !IsBlank(line[i]))) {
    size_t backslashes = 0;
    while (i < line.size() && line[i] == L'\\') ++backslashes, ++i;
    if (i < line.size() && line[i] == L'"') {
      arg.append(backslashes / 2, L'\\');
      if (backslashes % 2 == 1) {
        arg += L'"';
      } else if (quoted && i + 1 < line.size() && line[i + 1] == L'"') {
        arg += L'"';
        ++i;
      } else {
        quoted = !quoted;
      }
      ++i;
      continue;
    }
    arg.append(backslashes, L'\\');
    if (i < line.size() && (quoted || !IsBlank(line[i]))) arg += line[i++];
  }
  return arg;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::wstring_view line) {
  std::vector<std::string> args;
  size_t i = 0;
  args.push_back(Utf8(ProgramNameAt(line, i)));
  for (;;) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size()) break;
    args.push_back(Utf8(ArgumentAt(line, i)));
  }
  return args;
}

Arguments ProgramArguments(int, char**) {
  static std::vector<std::string> args;
  static std::vector<const char*> pointers;
  const wchar_t* line = GetCommandLineW();
  args = SplitCommandLine(line ? line : L"");
  pointers.clear();
  for (const std::string& a : args) pointers.push_back(a.c_str());
  pointers.push_back(nullptr);
  return {static_cast<int>(args.size()), pointers.data()};
}

int DrainToStandardOutput(void*, const char* data, size_t size) {
  return DrainInTextMode(STD_OUTPUT_HANDLE, data, size);
}

int DrainToStandardError(void*, const char* data, size_t size) {
  return DrainInTextMode(STD_ERROR_HANDLE, data, size);
}

// A console, not a pipe, a file or NUL (for which _isatty is true as well), is blanked in its
// current colours and the cursor put home. The results of the console calls are not looked
// at: the usage screen follows whether or not the clear worked.
void ClearConsole(OutputSink& out) {
  const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (!GetConsoleMode(console, &mode)) return;
  out.Flush();
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(console, &info)) return;
  const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  const COORD home = {0, 0};
  DWORD done = 0;
  FillConsoleOutputCharacterA(console, ' ', cells, home, &done);
  FillConsoleOutputAttribute(console, info.wAttributes, cells, home, &done);
  SetConsoleCursorPosition(console, home);
}

}  // namespace console
