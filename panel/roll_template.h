// The dice panel's window, IDD_ROLL_DIALOG, as data: header and 76 controls in template order.
#pragma once

#include <array>

#include "toolkit/template.h"

namespace res {

// The window's caption: "Pipdesk  v1.2", five blanks, then the maker's notice.
extern const std::string_view kDialogCaption;

// The 76 controls in template order (creation, radio-group and tab order).
extern const std::array<tk::ControlTemplate, 76> kRollControls;

// The whole template: 254 x 210 dialog units, "Tahoma" 8 pt, fixed size, minimisable.
extern const tk::DialogTemplate kRollDialog;

}  // namespace res
