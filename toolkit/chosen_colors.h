// The chosen-colour rule: how the chosen button of a group stands out in any palette, worked
// on plain 8-bit RGB values so that every realisation draws the same colours.
#pragma once

#include <cstdint>

namespace tk {

// An opaque sRGB colour, 8 bits a channel.
struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// WCAG contrast ratio of two colours, from 1 (the same luminance) to 21 (black and white):
// ContrastRatio({255, 255, 255}, {0x76, 0x76, 0x76}) is about 4.54.
double ContrastRatio(Rgb a, Rgb b);

// The face and caption colours of a chosen push-like button.
struct ChosenColors {
  Rgb face, caption;
};

// A chosen button's colours from the button face, the highlight and the highlighted text:
// the highlight taken towards black or white in steps of a twentieth until it stands 4:1
// from the face (3:1 at the least where a style shades its faces a little), under the
// highlighted text while that reads at 4.5:1, else black or white. Navy on white stays navy;
// Wine's light blue on its near-white faces (2.8:1) goes a little darker.
ChosenColors ChosenColorsOf(Rgb button, Rgb highlight, Rgb highlighted_text);

}  // namespace tk
