// Dialog units to pixels. A template measures its controls in dialog units: a horizontal unit
// is a quarter of the template font's average character width, a vertical unit an eighth of
// its height. With base units 7 x 13, a control at (3, 18) of 31 x 15 units lands at (5, 29)
// with 54 x 24 pixels.
#pragma once

#include <QFont>
#include <QRect>

#include "toolkit/template.h"

namespace tk::qt {

// The pixel sizes that four horizontal and eight vertical dialog units stand for.
struct BaseUnits {
  int x;  // average width of the letters A-Z a-z, rounded to whole pixels
  int y;  // the font's height in pixels
  friend bool operator==(const BaseUnits&, const BaseUnits&) = default;
};

// The base units of `font` as the font is actually rendered.
BaseUnits BaseUnitsOf(const QFont& font);

// Base units from the total advance of the 52 letters and the font height:
// (advance / 52 rounded to nearest, height). An advance of 338 gives x = 7 (6.5 rounds up).
BaseUnits BaseUnitsFrom(int letters_advance, int height);

// `rect` in pixels: x and width times base.x / 4, y and height times base.y / 8, each
// truncated toward zero.
QRect ToPixels(const DlgRect& rect, BaseUnits base);

// The font a template names: its face at its point size when the face is installed, else the
// desktop's general sans-serif font at that point size.
QFont TemplateFont(const DialogTemplate& tmpl);

}  // namespace tk::qt
