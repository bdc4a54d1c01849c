#include "app/icon.h"

#include <array>
#include <string_view>

#include "panel/resource.h"

namespace res {
namespace {

// A 16-colour palette; the die uses black (0), dark grey (8), light grey (7) and white (F).
constexpr std::array<uint32_t, 16> kPalette = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

// One row per string, one hex digit (a palette index) per pixel; "." is a transparent pixel.
// The large face has a white top-left and a dark grey bottom-right edge inside its rim.
constexpr std::array<std::string_view, 32> kLargeRows = {
    "...00000000000000000000000000...",  //
    "..0000000000000000000000000000..",  //
    ".000FFFFFFFFFFFFFFFFFFFFFFFF000.",  //
    "000F7777777777777777777777778000",  //
    "00F77777777777777777777777777800",  //
    "00F77700007777777777770000777800",  //
    "00F77000000777777777700000077800",  //
    "00F77000000777777777700000077800",  //
    "00F77000000777777777700000077800",  //
    "00F77000000777777777700000077800",  //
    "00F77700007777777777770000777800",  //
    "00F77777777777777777777777777800",  //
    "00F77777777777777777777777777800",  //
    "00F77777777777000077777777777800",  //
    "00F77777777770000007777777777800",  //
    "00F77777777770000007777777777800",  //
    "00F77777777770000007777777777800",  //
    "00F77777777770000007777777777800",  //
    "00F77777777777000077777777777800",  //
    "00F77777777777777777777777777800",  //
    "00F77777777777777777777777777800",  //
    "00F77700007777777777770000777800",  //
    "00F77000000777777777700000077800",  //
    "00F77000000777777777700000077800",  //
    "00F77000000777777777700000077800",  //
    "00F77000000777777777700000077800",  //
    "00F77700007777777777770000777800",  //
    "00F77777777777777777777777777800",  //
    "000F7777777777777777777777778000",  //
    ".000888888888888888888888888000.",  //
    "..0000000000000000000000000000..",  //
    "...00000000000000000000000000...",  //
};

constexpr std::array<std::string_view, 16> kSmallRows = {
    ".00000000000000.",  //
    "0777777777777770",  //
    "0777777777777770",  //
    "0770077777700770",  //
    "0770077777700770",  //
    "0777777777777770",  //
    "0777777777777770",  //
    "0777777007777770",  //
    "0777777007777770",  //
    "0777777777777770",  //
    "0777777777777770",  //
    "0770077777700770",  //
    "0770077777700770",  //
    "0777777777777770",  //
    "0777777777777770",  //
    ".00000000000000.",  //
};

// The colour of one pixel digit. Evaluated at compile time, so a stray character or a row of
// the wrong length stops the build instead of drawing a wrong icon.
constexpr uint32_t PixelColour(char c) {
  if (c == '.') return kIconTransparent;
  if (c >= '0' && c <= '9') return kPalette[c - '0'];
  if (c >= 'A' && c <= 'F') return kPalette[c - 'A' + 10];
  throw "icon pixel is not a hex digit or '.'";
}

template <std::size_t N>
constexpr std::array<uint32_t, N * N> Expand(const std::array<std::string_view, N>& rows) {
  std::array<uint32_t, N * N> argb{};
  for (std::size_t y = 0; y < N; ++y) {
    if (rows[y].size() != N) throw "icon row has the wrong length";
    for (std::size_t x = 0; x < N; ++x) argb[y * N + x] = PixelColour(rows[y][x]);
  }
  return argb;
}

constexpr std::array<uint32_t, 32 * 32> kLargeArgb = Expand(kLargeRows);
constexpr std::array<uint32_t, 16 * 16> kSmallArgb = Expand(kSmallRows);

constexpr std::array<tk::IconImage, 2> kImages = {{{32, kLargeArgb}, {16, kSmallArgb}}};

}  // namespace

constinit const tk::IconResource kMainframeIcon{IDR_MAINFRAME, kImages};
constinit const std::span<const uint32_t> kIconPalette{kPalette};

}  // namespace res
