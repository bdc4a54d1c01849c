// button_dialog_N.exe: a modal dialog of pipdesk's size and font with PIP_BUTTONS push buttons
// (N = 1, 25, 50, 75), its template made in memory; ends on Esc or close. Started one after the
// other by bench/pipdesk_win_startup.sh, they give what each further control costs Wine.
#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

namespace {

// An extended dialog template, written word by word.
class TemplateWriter {
 public:
  void Word(uint16_t w) { words_.push_back(w); }
  void Dword(uint32_t d) {
    Word(static_cast<uint16_t>(d & 0xFFFF));
    Word(static_cast<uint16_t>(d >> 16));
  }
  void Text(const std::string& text) {
    for (char c : text) Word(static_cast<uint16_t>(static_cast<unsigned char>(c)));
    Word(0);
  }
  void AlignDword() {
    if (words_.size() % 2) Word(0);
  }
  const void* Data() const { return words_.data(); }

 private:
  std::vector<uint16_t> words_;
};

// The template: the size, style and font of pipdesk's, `buttons` push buttons in columns of 13.
void WriteButtonTemplate(int buttons, TemplateWriter& t) {
  t.Word(1);
  t.Word(0xFFFF);
  t.Dword(0);  // help id
  t.Dword(WS_EX_APPWINDOW);
  t.Dword(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME |
          DS_SETFONT);
  t.Word(static_cast<uint16_t>(buttons));
  for (int v : {0, 0, 254, 210}) t.Word(static_cast<uint16_t>(v));
  t.Word(0);  // no menu
  t.Word(0);  // the dialog class
  t.Text("Button dialog");
  t.Word(8);       // points
  t.Word(0);       // weight
  t.Word(0x0100);  // not italic, character set 1
  t.Text("Tahoma");
  for (int i = 0; i < buttons; ++i) {
    t.AlignDword();
    t.Dword(0);  // help id
    t.Dword(0);  // extended style
    t.Dword(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON);
    for (int v : {3 + (i / 13) * 36, 3 + (i % 13) * 15, 31, 14}) t.Word(static_cast<uint16_t>(v));
    t.Dword(static_cast<uint32_t>(1000 + i));
    t.Word(0xFFFF);
    t.Word(0x0080);  // BUTTON
    t.Text(std::to_string(i));
    t.Word(0);  // no creation data
  }
}

INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if ((message == WM_COMMAND && LOWORD(wparam) == IDCANCEL) || message == WM_CLOSE) {
    EndDialog(window, IDCANCEL);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

int main() {
  TemplateWriter writer;
  WriteButtonTemplate(PIP_BUTTONS, writer);
  DialogBoxIndirectParamA(GetModuleHandleA(nullptr), static_cast<LPCDLGTEMPLATEA>(writer.Data()),
                          nullptr, Procedure, 0);
  return 0;
}
