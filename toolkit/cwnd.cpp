/*
 * Forwards window operations to the control behind the handle; without a control, the text comes
 * back empty and the state changes return FALSE.
 */
#include "toolkit/cwnd.h"

namespace tk {

void CWnd::GetWindowText(CString& text) const {
  text = control_ ? control_->Text() : CString();
}

BOOL CWnd::ShowWindow(int show) {
  if (!control_) return FALSE;
  // Read before the change, because the caller gets the earlier state.
  const BOOL was_visible = control_->Visible() ? TRUE : FALSE;
  control_->SetVisible(show != SW_HIDE);
  return was_visible;
}

BOOL CWnd::EnableWindow(BOOL enable) {
  if (!control_) return FALSE;
  const BOOL was_disabled = control_->Enabled() ? FALSE : TRUE;
  control_->SetEnabled(enable != FALSE);
  return was_disabled;
}

}  // namespace tk
