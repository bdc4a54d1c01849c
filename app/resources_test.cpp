/*
 * Checks the constant data built into the program, its icon images and its version block, without
 * opening a window. The icon tests read pixels straight from the two images: small helpers fetch a
 * pixel, judge a grey and count connected black areas, and the tests derive the expected shape
 * from the image size, so most checks serve both sizes. The version tests compare the block with
 * itself, with the build's project version and with the panel's caption. The tests change no
 * shared state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/icon.h"
#include "app/version.h"
#include "panel/resource.h"
#include "panel/roll_template.h"
#include "text/notice.h"

namespace res {
namespace {

// Compared with the alpha byte included, so a transparent pixel, 0x00000000, does not count as
// black.
constexpr uint32_t kBlack = 0xFF000000;

uint32_t Pixel(const tk::IconImage& image, int x, int y) {
  // Pixels lie row by row from the top left: in the 32-pixel image (3, 1) is element 1 * 32 + 3 =
  // 35. Nothing checks the range, so x and y must be within 0 to size - 1.
  return image.argb[static_cast<std::size_t>(y * image.size + x)];
}

bool IsLightGrey(uint32_t argb) {
  const uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  // Opaque, with equal channels from 0xA0 to 0xEF: 0xFFC0C0C0 passes, while 0xFF808080 and white
  // do not.
  return (argb >> 24) == 0xFF && r == g && g == b && r >= 0xA0 && r < 0xF0;
}

// Connected areas (8-neighbourhood) of black pixels: the rim is one, each pip another.
int BlackAreas(const tk::IconImage& image) {
  const int n = image.size;
  std::vector<bool> seen(static_cast<std::size_t>(n * n), false);
  int areas = 0;
  for (int start = 0; start < n * n; ++start) {
    // A black pixel not yet seen starts a new area; the fill below then marks all that connects to
    // it, so none of those can start another.
    if (seen[start] || image.argb[start] != kBlack) continue;
    ++areas;
    std::vector<int> todo{start};
    seen[start] = true;
    while (!todo.empty()) {
      const int p = todo.back();
      todo.pop_back();
      const int x = p % n, y = p / n;
      for (int ny = y - 1; ny <= y + 1; ++ny)
        for (int nx = x - 1; nx <= x + 1; ++nx) {
          // Without this test, column -1 would turn into the last pixel of the row above and join
          // opposite edges, and rows outside the image would index past the array.
          if (nx < 0 || ny < 0 || nx >= n || ny >= n) continue;
          const int q = ny * n + nx;
          if (!seen[q] && image.argb[q] == kBlack) {
            // Marked when queued, not when taken out, so a pixel with several black neighbours is
            // queued once.
            seen[q] = true;
            todo.push_back(q);
          }
        }
    }
  }
  return areas;
}

TEST(MainframeIcon, IsGroup128WithA32And16PixelImage) {
  EXPECT_EQ(kMainframeIcon.id, IDR_MAINFRAME);
  ASSERT_EQ(kMainframeIcon.images.size(), 2u);
  EXPECT_EQ(kMainframeIcon.images[0].size, 32);
  EXPECT_EQ(kMainframeIcon.images[1].size, 16);
  for (const tk::IconImage& image : kMainframeIcon.images)
    EXPECT_EQ(image.argb.size(), static_cast<std::size_t>(image.size * image.size));
}

TEST(MainframeIcon, EveryPixelIsTransparentOrAPaletteColour) {
  // A 4-bit pixel can name no more than 16 colours.
  ASSERT_LE(kIconPalette.size(), 16u);
  for (uint32_t colour : kIconPalette) EXPECT_EQ(colour >> 24, 0xFFu) << std::hex << colour;
  for (const tk::IconImage& image : kMainframeIcon.images) {
    for (uint32_t p : image.argb) {
      const bool in_palette =
          std::find(kIconPalette.begin(), kIconPalette.end(), p) != kIconPalette.end();
      // The transparent value needs its own test, since the palette entries are all required to be
      // opaque.
      EXPECT_TRUE(p == kIconTransparent || in_palette) << image.size << "px: " << std::hex << p;
    }
  }
}

TEST(MainframeIcon, IsALightGreyFaceWithFivePipsInARim) {
  for (const tk::IconImage& image : kMainframeIcon.images) {
    SCOPED_TRACE(std::to_string(image.size) + "px");
    // With an even size the centre lies between pixels; mid - 1 and mid are on either side of it,
    // 15 and 16 in the large image, 7 and 8 in the small one.
    const int n = image.size, mid = n / 2;
    EXPECT_EQ(Pixel(image, mid, mid), kBlack) << "centre pip";
    EXPECT_EQ(Pixel(image, mid - 1, mid - 1), kBlack) << "centre pip";
    for (int i : {0, n - 1}) {
      EXPECT_EQ(Pixel(image, mid, i), kBlack) << "rim";
      EXPECT_EQ(Pixel(image, i, mid), kBlack) << "rim";
    }
    std::map<uint32_t, int> counts;
    for (uint32_t p : image.argb) ++counts[p];
    // The face is taken to be the most frequent colour, so no face coordinates are needed.
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    EXPECT_TRUE(IsLightGrey(most->first)) << "face " << std::hex << most->first;
    // Areas that touch even at a corner count as one, so a pip drawn against the rim or another
    // pip lowers the count.
    EXPECT_EQ(BlackAreas(image), 6) << "the rim and five pips";
  }
}

TEST(MainframeIcon, CornersOfTheLargeImageAreTransparentAndCurved) {
  const tk::IconImage& large = kMainframeIcon.images[0];
  const int n = large.size;
  // The transparent area of each corner: three pixels along the edge, two, then one.
  for (int y = 0; y < 3; ++y) {
    // Rows 0, 1 and 2 give 3, 2 and 1 pixels, and each is mirrored into the other three corners.
    for (int x = 0; x < 3 - y; ++x) {
      for (auto [cx, cy] :
           {std::pair{x, y}, {n - 1 - x, y}, {x, n - 1 - y}, {n - 1 - x, n - 1 - y}}) {
        EXPECT_EQ(Pixel(large, cx, cy), kIconTransparent) << cx << "," << cy;
      }
    }
  }
  // These are the first pixels beyond the transparent ones in rows 0, 1 and 2 of the top left
  // corner; the symmetry check below carries the result to the other corners.
  EXPECT_NE(Pixel(large, 3, 0), kIconTransparent);
  EXPECT_NE(Pixel(large, 2, 1), kIconTransparent) << "a curve, not a cut-off square";
  EXPECT_NE(Pixel(large, 1, 2), kIconTransparent) << "a curve, not a cut-off square";
  // Transparency is the same in all four corners: the outline is symmetric.
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Only transparency is compared, because the shaded edges differ in colour from side to
      // side.
      const bool t = Pixel(large, x, y) == kIconTransparent;
      EXPECT_EQ(t, Pixel(large, n - 1 - x, y) == kIconTransparent) << x << "," << y;
      EXPECT_EQ(t, Pixel(large, x, n - 1 - y) == kIconTransparent) << x << "," << y;
    }
}

// What the resource compiler and the file's properties dialog rely on: a release build of an
// application, the product version the file's own, and a string table key made of the
// translation's language and code page.
TEST(VersionBlock, DescribesAReleaseOfAnApplication) {
  const VersionBlock& v = kVersionInfo;
  EXPECT_EQ(v.product_version, v.file_version);
  EXPECT_EQ(v.flags & ~v.flags_mask, 0u) << "every flag set is a meaningful one";
  EXPECT_EQ(v.flags, 0u) << "no debug, patched or pre-release flag";
  EXPECT_EQ(v.file_type, 1u) << "an application";
  // Two numbers of four hex digits and the closing zero: language 0x0409 with code page 0x04b0
  // would give "040904b0".
  char key[9];
  std::snprintf(key, sizeof key, "%04x%04x", v.language, v.code_page);
  EXPECT_EQ(v.string_table_key, key);
}

// The texts a user sees in the file's properties, each under one key.
TEST(VersionBlock, StringTableNamesTheProgramItsMakerAndItsPurpose) {
  std::set<std::string_view> keys;
  for (const VersionString& s : kVersionInfo.strings) {
    EXPECT_TRUE(keys.insert(s.key).second) << s.key << " twice";
    EXPECT_FALSE(s.value.empty()) << s.key;
  }
  EXPECT_EQ(VersionValue("ProductName"), "Pipdesk");
  EXPECT_EQ(VersionValue("FileDescription"), "The truely random dice engine.");
  EXPECT_EQ(VersionValue("CompanyName"), kMakerName);
  EXPECT_EQ(VersionValue("LegalCopyright"), text::kMakerNotice);
  EXPECT_EQ(VersionValue("Comments"), "");
}

// The version block, the build's project version and the window caption name one release.
TEST(VersionBlock, AgreesWithTheProjectVersionAndTheCaption) {
  const auto& fv = kVersionInfo.file_version;
  // The project version has three parts, FileVersion only the first two: 1, 2, 0 would give
  // "1.2.0" and "1.2".
  EXPECT_EQ(std::to_string(fv[0]) + "." + std::to_string(fv[1]) + "." + std::to_string(fv[2]),
            PIP_PROJECT_VERSION);
  EXPECT_EQ(std::string(VersionValue("FileVersion")),
            std::to_string(fv[0]) + "." + std::to_string(fv[1]));
  const std::string caption_start =
      std::string(VersionValue("ProductName")) + "  v" + std::string(VersionValue("FileVersion"));
  // Only the start is compared, as the caption may go on after the version; a caption that is too
  // short simply compares unequal.
  EXPECT_EQ(std::string(kDialogCaption).substr(0, caption_start.size()), caption_start);
}

}  // namespace
}  // namespace res
