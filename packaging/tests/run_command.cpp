// run_command.exe COMMAND_LINE: runs COMMAND_LINE as a tool runs a registered command (a
// program's uninstall entry, say): CreateProcess with the line as it stands, waiting for the
// process it starts. Ends with that process's status; 255, and the system's error number on
// standard error, when nothing could be started.
#include <windows.h>

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: run_command COMMAND_LINE\n", stderr);
    return 255;
  }
  std::wstring line = argv[1];
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &info)) {
    std::fprintf(stderr, "run_command: cannot start it (error %lu)\n", GetLastError());
    return 255;
  }
  WaitForSingleObject(info.hProcess, INFINITE);
  DWORD status = 255;
  GetExitCodeProcess(info.hProcess, &status);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return static_cast<int>(status);
}
