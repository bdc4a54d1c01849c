// hold_file.exe FILE: opens FILE with no sharing, as an editor or a viewer that keeps a file
// open does, says "held" on standard output and keeps it open until it is stopped. Nothing
// else can then write, replace or delete the file. Status 1, and the system's error number
// on standard error, when FILE cannot be opened.
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: hold_file FILE\n", stderr);
    return 1;
  }
  HANDLE file = CreateFileW(argv[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "hold_file: cannot open the file (error %lu)\n", GetLastError());
    return 1;
  }
  std::puts("held");
  std::fflush(stdout);
  Sleep(INFINITE);
  return 0;
}
