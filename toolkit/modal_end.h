// The end rules of a dialog window, kept once for every realisation: a window ended before
// its modal loop runs is never shown and RunModal gives the end code at once; once ended, no
// event reaches the dialog any more; RunModal gives the code of the last EndModal.
#pragma once

#include "toolkit/message_map.h"
#include "toolkit/types.h"

namespace tk {

class CDialog;

class ModalEnd {
 public:
  explicit ModalEnd(CDialog& dialog) : dialog_(&dialog) {}

  // Marks the window ended with `code` (the last call's code counts).
  void End(int code) {
    ended_ = true;
    code_ = code;
  }
  // True once End was called.
  bool ended() const { return ended_; }
  // The code of the last End, 0 before any.
  int code() const { return code_; }
  // What RunModal gives: the end code once ended, else `otherwise` (the loop stopped for
  // another reason, as a window destroyed from outside).
  int Result(int otherwise) const { return ended_ ? code_ : otherwise; }

  // Hands an event to the dialog's dispatcher, unless the window has ended: a click that
  // arrives after the end reaches no handler. `icon` as in CDialog::Dispatch.
  void Deliver(Event event, int id, HICON* icon = nullptr) const;

 private:
  CDialog* dialog_;
  bool ended_ = false;
  int code_ = 0;
};

}  // namespace tk
