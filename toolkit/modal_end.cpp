/*
 * Passes events on to the dialog only until the window ends.
 */
#include "toolkit/modal_end.h"

#include "toolkit/cdialog.h"

namespace tk {

void ModalEnd::Deliver(Event event, int id, HICON* icon) const {
  if (!ended_) dialog_->Dispatch(event, id, icon);
}

}  // namespace tk
