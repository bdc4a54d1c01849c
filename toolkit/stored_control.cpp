#include "toolkit/stored_control.h"

namespace tk {

StoredControl::StoredControl(SiteBase& site, size_t index) : ControlBase(site, index) {
  const ControlTemplate& row = Row();
  if (row.kind != ControlKind::Edit) text_ = CString(row.caption);
}

}  // namespace tk
