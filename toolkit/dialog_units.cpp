#include "toolkit/dialog_units.h"

#include <cmath>
#include <cstdint>

namespace tk {
namespace {

constexpr double kLetters = sizeof(kBaseUnitLetters) - 1;

int Scale(int units, int base, int divisor) {
  // In 64 bits so that no template value can overflow on the way; the result is a pixel
  // coordinate of a window and fits.
  return static_cast<int>(int64_t{units} * base / divisor);
}

}  // namespace

BaseUnits BaseUnitsFrom(double letters_advance, double height) {
  return BaseUnits{static_cast<int>(std::lround(letters_advance / kLetters)),
                   static_cast<int>(std::lround(height))};
}

PixelRect ToPixels(const DlgRect& rect, BaseUnits base) {
  return PixelRect{Scale(rect.x, base.x, 4), Scale(rect.y, base.y, 8), Scale(rect.cx, base.x, 4),
                   Scale(rect.cy, base.y, 8)};
}

}  // namespace tk
