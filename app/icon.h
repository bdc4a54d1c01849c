// The program's icon IDR_MAINFRAME: a light grey die face showing five black pips inside a
// black rim, as a 32 x 32 and a 16 x 16 image drawn from one 16-colour palette.
#pragma once

#include <cstdint>
#include <span>

#include "toolkit/icon.h"

namespace res {

// The icon group IDR_MAINFRAME (128): the 32 x 32 image, then the 16 x 16 image.
extern const tk::IconResource kMainframeIcon;

// The 16 opaque colours (0xAARRGGBB) that every visible pixel of the icon is drawn from;
// a pixel of index i in a 4-bit image has the colour kIconPalette[i].
extern const std::span<const uint32_t> kIconPalette;

// The transparent pixel of both images.
inline constexpr uint32_t kIconTransparent = 0x00000000;

}  // namespace res
