// Dialog units to pixels. A template measures its controls in dialog units: a horizontal unit
// is a quarter of the template font's average character width, a vertical unit an eighth of
// its height. With base units 7 x 13, a control at (3, 18) of 31 x 15 units lands at (5, 29)
// with 54 x 24 pixels.
#pragma once

#include "toolkit/template.h"

namespace tk {

// The pixel sizes that four horizontal and eight vertical dialog units stand for.
struct BaseUnits {
  int x;  // average width of the letters A-Z a-z, rounded to whole pixels
  int y;  // the font's height in pixels
  friend bool operator==(const BaseUnits&, const BaseUnits&) = default;
};

// A rectangle in pixels.
struct PixelRect {
  int x, y, width, height;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The 52 letters whose total advance gives the average character width.
inline constexpr char kBaseUnitLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Base units from the total advance of the 52 letters and the font height, each rounded to
// the nearest pixel, halves up: an advance of 338.4 and a height of 13.2 give {7, 13}, an
// advance of 338 gives x = 7 (6.5 rounds up).
BaseUnits BaseUnitsFrom(double letters_advance, double height);

// `rect` in pixels: x and width times base.x / 4, y and height times base.y / 8, each
// truncated toward zero.
PixelRect ToPixels(const DlgRect& rect, BaseUnits base);

}  // namespace tk
