// pipdesk_win32_shots PIPDESK_EXE OUT_DIR [TAG]: starts pipdesk.exe and writes what the screen
// shows of it as 24-bit BMP files: OUT_DIR/pipdesk_wineTAG_startup.bmp at start-up,
// OUT_DIR/pipdesk_wineTAG_rolled.bmp after 20-sided dice, five of them, +2 per die, and a
// roll, OUT_DIR/pipdesk_wineTAG_message.bmp with the message box that 300 typed into the size
// multiplier brings, and OUT_DIR/pipdesk_wineTAG_minimised.bmp with the minimised window's
// large and small icon at the system's sizes.
// Prints each window's size, e.g. "window 514x426". Exits with 1 and a message when pipdesk
// does not open its window or a file cannot be written.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/icon.h"
#include "panel/resource.h"
#include "panel/roll_template.h"
#include "toolkit/win32/win32_process.h"

#include <windows.h>

namespace {

// A 24-bit picture of w x h pixels drawn by `draw` into a memory DC, written as a BMP file.
template <typename Draw>
bool WritePicture(int w, int h, const std::string& path, Draw draw) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  draw(memory, screen);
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

// The window's rectangle, frame included, as the screen shows it now.
bool Capture(HWND window, const std::string& path) {
  RECT r{};
  GetWindowRect(window, &r);
  return WritePicture(r.right - r.left, r.bottom - r.top, path, [&](HDC memory, HDC screen) {
    BitBlt(memory, 0, 0, r.right - r.left, r.bottom - r.top, screen, r.left, r.top, SRCCOPY);
  });
}

void Click(HWND window, int id) {
  SendMessageA(GetDlgItem(window, id), BM_CLICK, 0, 0);
}

// "window 514x426": the size of `window`, frame included, on standard output.
void PrintSize(const char* what, HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  std::printf("%s %ldx%ld\n", what, r.right - r.left, r.bottom - r.top);
}

// A message box of the process of `owner`: another dialog-class window than `owner` itself.
HWND MessageBoxOf(HWND owner) {
  struct Search {
    HWND owner;
    DWORD process;
    HWND found;
  } search{owner, 0, nullptr};
  GetWindowThreadProcessId(owner, &search.process);
  for (int i = 0; i < 100 && !search.found; ++i) {
    EnumWindows(
        [](HWND w, LPARAM p) -> BOOL {
          auto* s = reinterpret_cast<Search*>(p);
          char cls[16] = {};
          DWORD process = 0;
          GetWindowThreadProcessId(w, &process);
          GetClassNameA(w, cls, sizeof cls);
          if (w != s->owner && process == s->process && std::string(cls) == "#32770" &&
              IsWindowVisible(w)) {
            s->found = w;
            return FALSE;
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (!search.found) Sleep(50);
  }
  return search.found;
}

// The message box that a size multiplier past 250 brings, captured and then answered.
bool CaptureMessageBox(HWND window, const std::string& path) {
  Click(window, res::IDC_SIZE_MULT_ON);
  const HWND edit = GetDlgItem(window, res::IDC_SIZE_MULT);
  SendMessageA(edit, EM_SETSEL, 0, -1);
  for (char c : std::string("300")) PostMessageA(edit, WM_CHAR, static_cast<WPARAM>(c), 0);
  const HWND box = MessageBoxOf(window);
  if (!box) {
    std::fprintf(stderr, "pipdesk_win32_shots: no message box after 300\n");
    return false;
  }
  Sleep(500);
  PrintSize("message box", box);
  const bool ok = Capture(box, path);
  SendMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  Sleep(300);
  return ok;
}

// The program's icon at `size` pixels as the system picks it from the icon group of `exe`,
// the picture the task bar and Alt+Tab show for the minimised window. (Its own WM_GETICON
// answer is not used: asked from another process, Wine answers it with no icon.)
HICON IconOf(const std::string& exe, int size) {
  static const HMODULE module = LoadLibraryExA(
      exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!module) return nullptr;
  return static_cast<HICON>(
      LoadImageA(module, MAKEINTRESOURCEA(res::kMainframeIcon.id), IMAGE_ICON, size, size, 0));
}

// The window minimised, and the icons it shows the system (the task bar's and Alt+Tab's) at
// the sizes the system asks for at this DPI, side by side on the button face: the large one
// (SM_CXICON) and the small one (SM_CXSMICON).
bool CaptureMinimised(HWND window, const std::string& exe, const std::string& path) {
  ShowWindow(window, SW_MINIMIZE);
  Sleep(500);
  const bool iconic = IsIconic(window);
  const int large_size = GetSystemMetrics(SM_CXICON), small_size = GetSystemMetrics(SM_CXSMICON);
  const HICON big = IconOf(exe, large_size);
  const HICON small = IconOf(exe, small_size);
  std::printf("minimised %s, icons %dx%d and %dx%d%s\n", iconic ? "yes" : "no", large_size,
              large_size, small_size, small_size, big && small ? "" : " (one is missing)");
  const int pad = 8, w = large_size + small_size + 3 * pad, h = large_size + 2 * pad;
  const bool ok = WritePicture(w, h, path, [&](HDC memory, HDC) {
    RECT all{0, 0, w, h};
    FillRect(memory, &all, GetSysColorBrush(COLOR_BTNFACE));
    if (big) DrawIconEx(memory, pad, pad, big, large_size, large_size, 0, nullptr, DI_NORMAL);
    if (small)
      DrawIconEx(memory, 2 * pad + large_size, pad + (large_size - small_size) / 2, small,
                 small_size, small_size, 0, nullptr, DI_NORMAL);
  });
  ShowWindow(window, SW_RESTORE);
  Sleep(300);
  return ok && iconic && big && small;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: pipdesk_win32_shots PIPDESK_EXE OUT_DIR [TAG]\n");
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
  PrintSize("window", window);
  const std::string stem =
      tk::win32::WindowsPath(argv[2]) + "\\pipdesk_wine" + (argc == 4 ? argv[3] : "") + "_";
  bool ok = Capture(window, stem + "startup.bmp");
  ok &= CaptureMinimised(window, tk::win32::WindowsPath(argv[1]), stem + "minimised.bmp");
  SetWindowPos(window, HWND_TOP, 8, 8, 0, 0, SWP_NOSIZE);
  Click(window, res::IDC_SIZE_FIRST + 8);   // 20-sided
  Click(window, res::IDC_COUNT_FIRST + 4);  // five dice
  Click(window, res::IDC_DIE_ADD_COL_ON);
  Click(window, res::IDC_DIE_ADD_FIRST + 2);
  Click(window, res::IDC_ROLL);
  Sleep(500);
  ok &= Capture(window, stem + "rolled.bmp");
  ok &= CaptureMessageBox(window, stem + "message.bmp");  // last: it leaves 250 in the edit
  PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
  tk::win32::WaitForExit(run, 10000);
  if (!ok) std::fprintf(stderr, "pipdesk_win32_shots: cannot make every picture\n");
  return ok ? 0 : 1;
}
