/*
 * Finds a control's template index by linear search; the first match wins.
 */
#include "toolkit/template.h"

namespace tk {

int IndexOfId(const DialogTemplate& dlg, int id) {
  for (size_t i = 0; i < dlg.controls.size(); ++i)
    if (dlg.controls[i].id == id) return static_cast<int>(i);
  return -1;
}

}  // namespace tk
