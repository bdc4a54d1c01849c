/*
 * Starts a Windows program, finds its window by caption and later collects its exit status.
 * StartAndFindWindow launches a quoted command line through StartProcess, then polls the top-level
 * windows for a visible one that belongs to the new process and has exactly the wanted caption.
 * The process handle travels in Started, so a successful start needs a later WaitForExit to close
 * it, even when no window was found.
 */
#include "toolkit/win32/win32_process.h"

#include <windows.h>

#include <string>

namespace tk::win32 {
namespace {

// `text` (UTF-8) as the system's wide text.
std::wstring Wide(const std::string& text) {
  // The explicit length leaves the terminator out of both calls: the first measures, the second
  // fills.
  const int size = static_cast<int>(text.size());
  std::wstring wide(
      static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

struct Search {
  DWORD id;
  const std::string* caption;
  HWND found;
};

// EnumWindows goes on while this returns TRUE; FALSE ends the walk at the first match.
BOOL CALLBACK Visit(HWND window, LPARAM lparam) {
  auto* search = reinterpret_cast<Search*>(lparam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->id || !IsWindowVisible(window)) return TRUE;
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  if (*search->caption != text) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

bool StartProcess(const std::wstring& program, const std::wstring& command_line,
                  bool inherit_handles, unsigned long flags, void* startup, void* info) {
  std::wstring command = command_line;  // the system may write into the command line
  STARTUPINFOW empty{};
  empty.cb = sizeof empty;
  auto* start = startup ? static_cast<STARTUPINFOW*>(startup) : &empty;
  auto* process = static_cast<PROCESS_INFORMATION*>(info);
  // Only ERROR_INTERNAL_ERROR is tried again, up to three attempts in all; other errors fail at
  // once.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (CreateProcessW(program.c_str(), command.data(), nullptr, nullptr,
                       inherit_handles ? TRUE : FALSE, flags, nullptr, nullptr, start, process))
      return true;
    if (GetLastError() != ERROR_INTERNAL_ERROR) return false;
  }
  return false;
}

std::string WindowsPath(const std::string& path) {
  // A drive path such as C:\a.exe passes unchanged, while /tmp/a.exe becomes Z:\tmp\a.exe.
  if (path.size() > 1 && path[1] == ':') return path;
  std::string out = "Z:" + path;
  for (char& c : out)
    if (c == '/') c = '\\';
  return out;
}

Started StartAndFindWindow(const std::string& program, const std::string& arguments,
                           const std::string& caption, unsigned timeout_ms) {
  Started started;
  const std::string exe = WindowsPath(program);
  std::string line = "\"" + exe + "\"" + (arguments.empty() ? "" : " " + arguments);
  PROCESS_INFORMATION info{};
  if (!StartProcess(Wide(exe), Wide(line), false, 0, nullptr, &info)) return started;
  CloseHandle(info.hThread);
  started.process = info.hProcess;
  started.id = info.dwProcessId;
  const ULONGLONG until = GetTickCount64() + timeout_ms;
  Search search{info.dwProcessId, &caption, nullptr};
  // The windows are searched at least once, even with a zero timeout, and polling stops early if
  // the process exits.
  do {
    // Idle means every message so far, the first paint among them, has been handled.
    WaitForInputIdle(info.hProcess, 50);
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
    if (search.found) break;
    Sleep(1);
  } while (GetTickCount64() < until && WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT);
  if (search.found) WaitForInputIdle(info.hProcess, timeout_ms);
  started.window = search.found;
  return started;
}

int WaitForExit(Started& started, unsigned timeout_ms) {
  if (!started.process) return -1;
  HANDLE process = started.process;
  // Clearing the handle first makes a second call return -1 instead of closing it twice.
  started.process = nullptr;
  DWORD status = static_cast<DWORD>(-1);
  if (WaitForSingleObject(process, timeout_ms) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process, &status);
  } else {
    // The 99 is not read back: after a timeout the caller gets -1.
    TerminateProcess(process, 99);
    WaitForSingleObject(process, 5000);
  }
  CloseHandle(process);
  return static_cast<int>(status);
}

}  // namespace tk::win32
