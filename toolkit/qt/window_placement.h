// Where a window opens: its whole frame, title bar included, inside the screen's available
// area (the screen less panels and docks), centred, when it fits; when it does not, its title
// bar and top left corner stay on the screen.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tk::qt {

// The top left corner for a frame of `frame` size in `available`: centred along each side it
// fits in, at the area's start along a side it does not. A 500x400 frame in a 1024x768 area at
// (0,0) goes to (262,184); a 1400x400 frame goes to (0,184).
QPoint FramePlace(const QRect& available, const QSize& frame);

// Places the top-level `window`, about to be shown, on its screen by FramePlace. Until the
// window manager has framed it the frame is taken as its best guess; once the real frame is
// known the window is placed again, once.
void PlaceOnScreen(QWidget* window);

}  // namespace tk::qt
