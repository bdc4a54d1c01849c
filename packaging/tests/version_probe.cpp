// version_probe.exe: ends with the Windows version its process is told, as major * 100 +
// minor (10.0 -> 1000, 6.3 -> 603). From Windows 8 on, a program is told 6.2 unless its
// manifest declares the system by its id; built with pipdesk's resources, the probe is told
// what pipdesk is.
#include <windows.h>

int main() {
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  if (!GetVersionExW(&version)) return 1;
  return static_cast<int>(version.dwMajorVersion * 100 + version.dwMinorVersion);
}
