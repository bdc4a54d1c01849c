// Starting a Windows program and finding its window, for the tests and tools that drive a
// program from outside (the test-support library toolkit_win32_test_util, never a program). Handles
// are void*, so that windows.h stays out of this header.
#pragma once

#include <string>

namespace tk::win32 {

// A started program: its process handle and id, and the top-level window it opened.
struct Started {
  void* process = nullptr;
  unsigned long id = 0;
  void* window = nullptr;
};

// Starts `program` with `command_line` (the program's own name first, as the system passes
// it), as CreateProcessW does with `inherit_handles`, `flags` and `startup` (a STARTUPINFOW;
// nullptr for an empty one), and fills `info` (a PROCESS_INFORMATION). A loaded Wine now and
// then refuses a start with ERROR_INTERNAL_ERROR: such a start is tried again, up to three
// times. False when the program did not start (GetLastError tells why).
bool StartProcess(const std::wstring& program, const std::wstring& command_line,
                  bool inherit_handles, unsigned long flags, void* startup, void* info);

// The Windows form of a path: "/work/a.exe" -> "Z:\work\a.exe"; a path with a drive stays.
std::string WindowsPath(const std::string& path);

// Starts `program` with `arguments` and waits up to `timeout_ms` for its visible top-level
// window captioned `caption` to be idle after its first paint. window is nullptr when none
// came; process is nullptr when the program could not be started.
Started StartAndFindWindow(const std::string& program, const std::string& arguments,
                           const std::string& caption, unsigned timeout_ms);

// Waits up to `timeout_ms` for the process to end and closes its handle; its exit status, or
// -1 when it did not end in time (it is then ended by force).
int WaitForExit(Started& started, unsigned timeout_ms);

}  // namespace tk::win32
