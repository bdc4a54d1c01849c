// min_dialog.exe: a modal dialog from template 100 (one button) that ends on Exit, Esc or
// close; the reference that pipdesk.exe's start-up is measured against. Built with
// PIP_TEMPLATE_ID=102 and pipdesk's resources it is template_dialog.exe: pipdesk's own
// 76-control window with a dialog procedure that does nothing, which shows what the template
// itself costs.
#ifndef PIP_TEMPLATE_ID
#define PIP_TEMPLATE_ID 100
#endif
#include <windows.h>

namespace {

INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND && LOWORD(wparam) == IDCANCEL) {
    EndDialog(window, IDCANCEL);
    return TRUE;
  }
  if (message == WM_CLOSE) {
    EndDialog(window, IDCANCEL);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

int main() {
  DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(PIP_TEMPLATE_ID), nullptr, Procedure,
                  0);
  return 0;
}
