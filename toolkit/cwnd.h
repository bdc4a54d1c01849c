// CWnd: a handle on the dialog or on one of its controls, with the window operations the
// panel uses (GetWindowText, ShowWindow, EnableWindow).
#pragma once

#include "toolkit/control.h"
#include "toolkit/types.h"

namespace tk {

class CWnd {
 public:
  CWnd() = default;
  explicit CWnd(Control* control) : control_(control) {}
  virtual ~CWnd() = default;

  // Copies the control's whole text into `text`: a button's caption, an edit's content.
  void GetWindowText(CString& text) const;
  // Shows (SW_SHOW) or hides (SW_HIDE) the control; returns whether it was visible before.
  BOOL ShowWindow(int show);
  // Enables (TRUE) or greys out (FALSE) the control; returns whether it was disabled before.
  BOOL EnableWindow(BOOL enable);

  // The control behind this handle; nullptr for the dialog itself.
  Control* control() const { return control_; }

 private:
  Control* control_ = nullptr;
};

}  // namespace tk
