#include <errno.h>
#include <windows.h>

#include "console/platform.h"

namespace console {

const std::string_view kPathSeparators = "\\/";

namespace {

// The errno value that names a failed write: a pipe whose reader went away is EPIPE, as on
// POSIX, so that the run ends quietly.
int ErrnoOfWriteError(DWORD error) {
  switch (error) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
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

}  // namespace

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
