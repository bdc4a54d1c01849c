// pipdesk_win32_shots PIPDESK_EXE OUT_DIR: starts pipdesk.exe and writes what the screen shows of
// its window as 24-bit BMP files: OUT_DIR/pipdesk_wine_startup.bmp at start-up and
// OUT_DIR/pipdesk_wine_rolled.bmp after 20-sided dice, five of them, +2 per die, and a roll.
// Exits with 1 and a message when pipdesk does not open its window or a file cannot be written.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "panel/resource.h"
#include "panel/roll_template.h"
#include "toolkit/win32/win32_process.h"

#include <windows.h>

namespace {

// The window's rectangle, frame included, as the screen shows it now.
bool Capture(HWND window, const std::string& path) {
  RECT r{};
  GetWindowRect(window, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  GdiFlush();
  const DWORD row = static_cast<DWORD>((w * 3 + 3) & ~3);
  BITMAPFILEHEADER file{0x4D42, 0, 0, 0, sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
  file.bfSize = file.bfOffBits + row * static_cast<DWORD>(h);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
  out.write(static_cast<const char*>(bits), static_cast<std::streamsize>(row * h));
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return static_cast<bool>(out);
}

void Click(HWND window, int id) {
  SendMessageA(GetDlgItem(window, id), BM_CLICK, 0, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pipdesk_win32_shots PIPDESK_EXE OUT_DIR\n");
    return 1;
  }
  tk::win32::Started run =
      tk::win32::StartAndFindWindow(argv[1], "", std::string(res::kDialogCaption), 20000);
  if (!run.window) {
    std::fprintf(stderr, "pipdesk_win32_shots: pipdesk opened no window\n");
    tk::win32::WaitForExit(run, 0);
    return 1;
  }
  HWND window = static_cast<HWND>(run.window);
  SetWindowPos(window, HWND_TOP, 8, 8, 0, 0, SWP_NOSIZE);
  Sleep(500);
  const std::string dir = tk::win32::WindowsPath(argv[2]);
  bool ok = Capture(window, dir + "\\pipdesk_wine_startup.bmp");
  Click(window, res::IDC_SIZE_FIRST + 8);   // 20-sided
  Click(window, res::IDC_COUNT_FIRST + 4);  // five dice
  Click(window, res::IDC_DIE_ADD_COL_ON);
  Click(window, res::IDC_DIE_ADD_FIRST + 2);
  Click(window, res::IDC_ROLL);
  Sleep(500);
  ok &= Capture(window, dir + "\\pipdesk_wine_rolled.bmp");
  PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
  tk::win32::WaitForExit(run, 10000);
  if (!ok) std::fprintf(stderr, "pipdesk_win32_shots: cannot write the pictures\n");
  return ok ? 0 : 1;
}
