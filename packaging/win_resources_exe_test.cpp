// The built pipcast.exe and pipdesk.exe as Windows reads them: each carries its own version
// block and the manifest wingen wrote for it, with pipdesk's per-monitor DPI entries only in
// pipdesk.exe.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/win32/win32_process.h"

namespace {

// The string `key` of the version block of `exe`, under the neutral language and code page
// 1252, or "" without one.
std::string VersionString(const char* exe, const char* key) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(exe, &ignored);
  if (size == 0) return {};
  std::vector<char> block(size);
  if (!GetFileVersionInfoA(exe, 0, size, block.data())) return {};
  char* value = nullptr;
  UINT length = 0;
  const std::string path = std::string("\\StringFileInfo\\000004e4\\") + key;
  if (!VerQueryValueA(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &length))
    return {};
  return std::string(value, length > 0 ? length - 1 : 0);
}

// The manifest a process of `exe` starts with (resource 1 of type 24), or "" without one.
std::string Manifest(const char* exe) {
  const HMODULE module = LoadLibraryExA(exe, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return {};
  std::string xml;
  if (HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
    const HGLOBAL data = LoadResource(module, found);
    xml.assign(static_cast<const char*>(LockResource(data)), SizeofResource(module, found));
  }
  FreeLibrary(module);
  return xml;
}

TEST(WindowsExecutables, CarryTheirVersionBlockAndManifest) {
  const struct {
    const char* exe;
    const char* product;
    const char* file_name;  // "" where the block names none
    bool per_monitor;
  } cases[] = {
      {PIPCAST_EXE, "Pipcast", "pipcast.exe", false},
      {PIPDESK_EXE, "Pipdesk", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exe);
    EXPECT_EQ(VersionString(c.exe, "ProductName"), c.product);
    EXPECT_EQ(VersionString(c.exe, "OriginalFilename"), c.file_name);
    EXPECT_EQ(VersionString(c.exe, "CompanyName"), "Pipdice project");
    const std::string xml = Manifest(c.exe);
    EXPECT_NE(xml.find("level=\"asInvoker\""), std::string::npos);
    EXPECT_NE(xml.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"), std::string::npos);  // 10, 11
    EXPECT_NE(xml.find("{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"), std::string::npos);  // 7
    EXPECT_EQ(xml.find("Common-Controls"), std::string::npos);
    EXPECT_EQ(xml.find("PerMonitorV2, PerMonitor") != std::string::npos, c.per_monitor);
  }
}

// The systems of the manifest as the system reads them: Windows, and Wine after it, tells a
// program the version of Windows 8.1 or 10 only when its manifest declares that system by its
// id, and 6.2 otherwise. A probe carrying pipdesk's resources runs under each system, set for
// it alone by its name (Wine's HKCU\Software\Wine\AppDefaults\NAME, value Version).
TEST(WindowsExecutables, TheSystemKnowsTheManifestsSystemIds) {
  const struct {
    const char* name;
    const char* system;  // Wine's name of the system the probe runs under
    DWORD told;          // the version it must be told, major * 100 + minor
  } cases[] = {{"pip_version_probe_81.exe", "win81", 603},
               {"pip_version_probe_10.exe", "win10", 1000}};
  char temp[MAX_PATH];
  ASSERT_GT(GetTempPathA(MAX_PATH, temp), 0u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system);
    const std::string copy = std::string(temp) + c.name;
    const std::string key = std::string("Software\\Wine\\AppDefaults\\") + c.name;
    ASSERT_TRUE(CopyFileA(VERSION_PROBE_EXE, copy.c_str(), FALSE)) << GetLastError();
    ASSERT_EQ(RegSetKeyValueA(HKEY_CURRENT_USER, key.c_str(), "Version", REG_SZ, c.system,
                              static_cast<DWORD>(strlen(c.system) + 1)),
              ERROR_SUCCESS);
    const std::wstring program(copy.begin(), copy.end());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    DWORD told = 0;
    if (tk::win32::StartProcess(program, L"probe", false, 0, &startup, &info)) {
      WaitForSingleObject(info.hProcess, 30000);
      GetExitCodeProcess(info.hProcess, &told);
      CloseHandle(info.hThread);
      CloseHandle(info.hProcess);
    } else {
      ADD_FAILURE() << "cannot start " << copy << ": " << GetLastError();
    }
    EXPECT_EQ(told, c.told);
    RegDeleteTreeA(HKEY_CURRENT_USER, key.c_str());
    DeleteFileA(copy.c_str());
  }
}

}  // namespace
