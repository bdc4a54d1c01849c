// The narrow check box spacing of the panel's check boxes, as a proxy of the desktop's style.
#pragma once

class QStyle;
class QWidget;

namespace tk::qt {

// The desktop's style with a gap of 3 pixels between a check box and its caption, one per
// dialog window, kept as a child of `window`; "Enable" then fits beside its box.
QStyle* NarrowCheckStyle(QWidget* window);

}  // namespace tk::qt
