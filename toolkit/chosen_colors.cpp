#include "toolkit/chosen_colors.h"

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// The relative luminance of an sRGB colour, 0 (black) to 1 (white).
double Luminance(Rgb colour) {
  const auto channel = [](std::uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.r) + 0.7152 * channel(colour.g) + 0.0722 * channel(colour.b);
}

// `share` (0 to 1) of the way from `from` to `to`, to the nearest 8-bit value.
Rgb Mix(Rgb from, Rgb to, double share) {
  const auto mix = [share](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
  };
  return Rgb{mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

// The better reading of black and white on `background`.
Rgb BlackOrWhiteOn(Rgb background) {
  return ContrastRatio(kBlack, background) >= ContrastRatio(kWhite, background) ? kBlack : kWhite;
}

}  // namespace

double ContrastRatio(Rgb a, Rgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ChosenColors ChosenColorsOf(Rgb button, Rgb highlight, Rgb highlighted_text) {
  // 4:1 from the button colour: a style that lightens or shades its faces a little (Fusion
  // lightens a dark one by a fifth) still leaves 3:1 between a chosen face and the others.
  constexpr double kFaceContrast = 4.0, kCaptionContrast = 4.5;
  const Rgb away = BlackOrWhiteOn(button);
  Rgb face = highlight;
  for (int step = 1; step <= 20 && ContrastRatio(face, button) < kFaceContrast; ++step)
    face = Mix(highlight, away, step / 20.0);
  Rgb caption = highlighted_text;
  if (ContrastRatio(caption, face) < kCaptionContrast) caption = BlackOrWhiteOn(face);
  return ChosenColors{face, caption};
}

}  // namespace tk
