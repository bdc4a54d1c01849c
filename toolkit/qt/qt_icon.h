// Icons from the program's resources as Qt images: the window icon and the picture drawn into
// the minimised window.
#pragma once

#include <QIcon>
#include <QPixmap>

#include "toolkit/icon.h"

namespace tk::qt {

// Every well-formed image of `icon` (size > 0 and size x size pixels present); an empty icon
// for nullptr. Malformed images are left out.
QIcon ToQIcon(HICON icon);

// `icon` at `size` x `size` pixels: the image of that size when it has one, else its largest
// image scaled; a null pixmap when it has no well-formed image.
QPixmap ToPixmap(HICON icon, int size);

}  // namespace tk::qt
