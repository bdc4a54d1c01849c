/*
 * Carries the toolkit's colour rules over to Qt: colours go in as 8-bit RGB, the functions in tk
 * do the reckoning, and their results come back as QColors.
 */
#include "toolkit/qt/chosen_colors.h"

#include "toolkit/chosen_colors.h"

namespace tk::qt {

namespace {

// A Qt colour as the toolkit's 8-bit RGB, and back.
tk::Rgb RgbOf(const QColor& color) {
  // Alpha is not carried over, so a translucent colour counts as if it were opaque.
  const QColor rgb = color.toRgb();
  const auto channel = [](int value) { return static_cast<std::uint8_t>(value); };
  return tk::Rgb{channel(rgb.red()), channel(rgb.green()), channel(rgb.blue())};
}

QColor ColorOf(tk::Rgb rgb) {
  return QColor(rgb.r, rgb.g, rgb.b);
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  return tk::ContrastRatio(RgbOf(a), RgbOf(b));
}

ChosenColors ChosenColorsOf(const QPalette& colors) {
  const tk::ChosenColors chosen = tk::ChosenColorsOf(
      RgbOf(colors.color(QPalette::Button)), RgbOf(colors.color(QPalette::Highlight)),
      RgbOf(colors.color(QPalette::HighlightedText)));
  return ChosenColors{ColorOf(chosen.face), ColorOf(chosen.caption)};
}

}  // namespace tk::qt
