// win32_startup_probe ROUNDS EXE_A CAPTION_A [EXE_B CAPTION_B ...]: starts the programs in turn,
// ROUNDS times each, and prints one line per start: "A <ms>", "B <ms>", ..., the milliseconds
// from CreateProcess until the program's captioned window is shown and idle after its first
// paint. Each program is closed (WM_CLOSE) and waited for before the next start. Exits with 1
// when a program opens no window.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "toolkit/win32/win32_process.h"

#include <windows.h>

namespace {

// One start; the milliseconds to the first paint, or a negative number when no window came.
double StartOnce(const char* exe, const char* caption) {
  LARGE_INTEGER frequency, start, shown;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  tk::win32::Started run = tk::win32::StartAndFindWindow(exe, "", caption, 30000);
  QueryPerformanceCounter(&shown);
  if (!run.window) {
    tk::win32::WaitForExit(run, 0);
    return -1;
  }
  PostMessageA(static_cast<HWND>(run.window), WM_CLOSE, 0, 0);
  tk::win32::WaitForExit(run, 30000);
  return 1000.0 * static_cast<double>(shown.QuadPart - start.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc % 2 != 0) {
    std::fprintf(stderr,
                 "usage: win32_startup_probe ROUNDS EXE_A CAPTION_A [EXE_B CAPTION_B ...]\n");
    return 1;
  }
  const int rounds = std::atoi(argv[1]);
  const int programs = (argc - 2) / 2;
  for (int i = 0; i < rounds; ++i) {
    for (int which = 0; which < programs; ++which) {
      const double ms = StartOnce(argv[2 + 2 * which], argv[3 + 2 * which]);
      if (ms < 0) {
        std::fprintf(stderr, "win32_startup_probe: %s opened no window\n", argv[2 + 2 * which]);
        return 1;
      }
      std::printf("%c %.3f\n", 'A' + which, ms);
      std::fflush(stdout);
    }
  }
  return 0;
}
