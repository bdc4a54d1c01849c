/*
 * Checks the generated text, pixels and icon bytes against the program's own icon and version data
 * and against small hand-made inputs. Short texts are compared whole, while the long AppStream
 * record is searched for parts in order. The SVG drawing and the .ico file are decoded back into
 * pixels by code written here, apart from the generator, and compared with the source image. The
 * expected texts repeat the version data, so a new version number or icon size has to be carried
 * into them.
 */
#include "packaging/resgen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

#include "app/icon.h"
#include "app/version.h"

namespace pkg {
namespace {

// Width and height differ, so a swap would show, and the ampersand in the second address has to
// come out as an entity.
const Screenshot kShots[] = {
    {"https://example.org/docs/a.png", 888, 682, "The panel"},
    {"https://example.org/docs/b&c.png", 10, 20, "After a roll"},
};
const std::string_view kNotes[] = {"F1 opens the guide", "Dice & more"};
const AppNames kNames{"io.github.pipdice.pipdesk",
                      "pipdesk",
                      "pipdesk",
                      "io.github.pipdice.pipdesk",
                      "pipcast",
                      "1.2.0",
                      "2026-12-21",
                      "https://github.com/pipdice/pipdice",
                      "https://github.com/pipdice/pipdice/issues",
                      kShots,
                      kNotes};

TEST(Resgen, VersionScriptHoldsTheIconAndTheWholeVersionBlock) {
  // The table key "000004e4" is language 0 followed by the code page in hex: 0x4e4 = 1252, the
  // number in the Translation line. The zero flags also cover the case in which Hex must still
  // print a digit.
  EXPECT_EQ(VersionScript(res::kVersionInfo, 128, "pipdesk.ico"),
            "// The program's icon and version block, written by resgen from the program's own "
            "data.\n"
            "#pragma code_page(1252)\n"
            "\n"
            "// The icon group, under English (United States).\n"
            "LANGUAGE 0x09, 0x01\n"
            "128 ICON \"pipdesk.ico\"\n"
            "\n"
            "// The version block, under the neutral language.\n"
            "LANGUAGE 0x00, 0x00\n"
            "1 VERSIONINFO\n"
            "FILEVERSION 1,2,0,0\n"
            "PRODUCTVERSION 1,2,0,0\n"
            "FILEFLAGSMASK 0x3fL\n"
            "FILEFLAGS 0x0L\n"
            "FILEOS 0x4L\n"
            "FILETYPE 0x1L\n"
            "FILESUBTYPE 0x0L\n"
            "BEGIN\n"
            "  BLOCK \"StringFileInfo\"\n"
            "  BEGIN\n"
            "    BLOCK \"000004e4\"\n"
            "    BEGIN\n"
            "      VALUE \"CompanyName\", \"Pipdice project\"\n"
            "      VALUE \"LegalCopyright\", \"Pipdice project, MIT License\"\n"
            "      VALUE \"FileDescription\", \"The truely random dice engine.\"\n"
            "      VALUE \"FileVersion\", \"1.2\"\n"
            "      VALUE \"ProductName\", \"Pipdesk\"\n"
            "    END\n"
            "  END\n"
            "  BLOCK \"VarFileInfo\"\n"
            "  BEGIN\n"
            "    VALUE \"Translation\", 0x0, 1252\n"
            "  END\n"
            "END\n");
}

// The entry names the program, its themed icon and its window class; its comment says what the
// panel does, not what the version block claims of the generator.
TEST(Resgen, DesktopEntryNamesTheProgramItsIconAndItsWindow) {
  EXPECT_EQ(DesktopEntry(res::kVersionInfo, kNames),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Version=1.4\n"
            "Name=Pipdesk\n"
            "GenericName=Dice Roller\n"
            "Comment=Roll dice from columns of buttons and read every throw with the total and "
            "the average\n"
            "Exec=pipdesk\n"
            "Icon=io.github.pipdice.pipdesk\n"
            "Terminal=false\n"
            "StartupWMClass=pipdesk\n"
            "Categories=Game;BoardGame;\n"
            "Keywords=dice;roll;\n");
}

TEST(Resgen, QuotingForXmlAndResourceScripts) {
  struct Case {
    std::string_view text, xml, rc;
  };
  // The two formats escape different characters: XML leaves backslashes and line ends alone, a
  // resource script leaves the single quote, ampersand and angle brackets. In the last case the
  // letter n right after a line feed must stay a plain n behind the escape.
  const Case cases[] = {
      {"Pipdesk", "Pipdesk", "\"Pipdesk\""},
      {"", "", "\"\""},
      {"Roll & <read>", "Roll &amp; &lt;read&gt;", "\"Roll & <read>\""},
      {"Roll 'em \"now\"", "Roll &apos;em &quot;now&quot;", "\"Roll 'em \"\"now\"\"\""},
      {"C:\\dice", "C:\\dice", "\"C:\\\\dice\""},
      {"E\nn\r\r\n", "E\nn\r\r\n", "\"E\\nn\\r\\r\\n\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XmlEscape(c.text), c.xml) << c.text;
    EXPECT_EQ(RcQuote(c.text), c.rc) << c.text;
  }
}

// The whole record for pipdesk's own data: plain summary, web pages, developer, both programs,
// the screenshots in order with the first as default, and the package version as the release
// with its notes as a list.
TEST(Resgen, MetainfoDescribesTheApplication) {
  const std::string xml = Metainfo(res::kVersionInfo, kNames);
  // The line breaks and indents within a part tie neighbouring elements together: the developer's
  // name has to be inside the developer element, and the second screenshot has to follow without
  // the default mark.
  const std::string_view parts[] = {
      "<id>io.github.pipdice.pipdesk</id>",
      "<name>Pipdesk</name>",
      "<summary>Roll dice from columns of buttons</summary>",
      "<developer id=\"io.github.pipdice\">\n    <name>Pipdice project</name>\n  </developer>",
      "<launchable type=\"desktop-id\">io.github.pipdice.pipdesk.desktop</launchable>",
      "<url type=\"homepage\">https://github.com/pipdice/pipdice</url>",
      "<url type=\"bugtracker\">https://github.com/pipdice/pipdice/issues</url>",
      "<provides>\n    <binary>pipdesk</binary>\n    <binary>pipcast</binary>\n  </provides>",
      "    <screenshot type=\"default\">\n"
      "      <caption>The panel</caption>\n"
      "      <image type=\"source\" width=\"888\" height=\"682\">"
      "https://example.org/docs/a.png</image>\n"
      "    </screenshot>\n"
      "    <screenshot>\n"
      "      <caption>After a roll</caption>\n"
      "      <image type=\"source\" width=\"10\" height=\"20\">"
      "https://example.org/docs/b&amp;c.png</image>\n"
      "    </screenshot>\n"
      "  </screenshots>",
      "<release version=\"1.2.0\" date=\"2026-12-21\">\n"
      "      <description>\n"
      "        <ul>\n"
      "          <li>F1 opens the guide</li>\n"
      "          <li>Dice &amp; more</li>\n"
      "        </ul>\n"
      "      </description>\n"
      "    </release>\n"
      "  </releases>",
  };
  std::size_t at = 0;
  for (std::string_view part : parts) {
    const std::size_t found = xml.find(part, at);
    // A miss must end the test here, because the next search position is worked out from `found`,
    // and npos is no position.
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << part << "\n" << xml;
    // Searching on from the end of the match makes the parts appear in the listed order without
    // overlap.
    at = found + part.size();
  }
  // The word comes from the block's FileDescription, which must not find its way into the record.
  EXPECT_EQ(xml.find("truely"), std::string::npos) << xml;
}

// Texts from the version block reach the AppStream record escaped.
TEST(Resgen, MetainfoEscapesTheVersionTexts) {
  const res::VersionString strings[] = {
      {"CompanyName", "Dice & Co"},
      {"FileDescription", "Roll <all> dice."},
      {"FileVersion", "2.0"},
      {"ProductName", "Pip's desk"},
  };
  res::VersionBlock block = res::kVersionInfo;
  block.strings = strings;
  const std::string xml = Metainfo(block, kNames);
  EXPECT_NE(xml.find("<name>Pip&apos;s desk</name>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<developer_name>Dice &amp; Co</developer_name>"), std::string::npos);
  // Four spaces are the indent of the name inside the developer element; the application's own
  // name has two.
  EXPECT_NE(xml.find("    <name>Dice &amp; Co</name>"), std::string::npos);
}

// A 2 x 2 picture with one clear corner, for the scaling and the drawing.
constexpr uint32_t kA = 0xFFC0C0C0, kB = 0xFF000000, kClear = 0;
const uint32_t kTiny[] = {kA, kB,  //
                          kB, kClear};

TEST(Resgen, ScaledImageRepeatsEveryPixelAsAWholeBlock) {
  const tk::IconImage tiny{2, kTiny};
  EXPECT_EQ(ScaledImage(tiny, 2), std::vector<uint32_t>(std::begin(kTiny), std::end(kTiny)));
  EXPECT_EQ(ScaledImage(tiny, 4), (std::vector<uint32_t>{kA, kA, kB, kB,          //
                                                         kA, kA, kB, kB,          //
                                                         kB, kB, kClear, kClear,  //
                                                         kB, kB, kClear, kClear}));
  // Not a multiple: each pixel takes the source pixel under its centre (a centre on the edge
  // between two takes the lower right one).
  EXPECT_EQ(ScaledImage(tiny, 3), (std::vector<uint32_t>{kA, kB, kB,          //
                                                         kB, kClear, kClear,  //
                                                         kB, kClear, kClear}));
  // The real icon at 256 pixels: block (x, y) of 8 x 8 is pixel (x, y) of the 32-pixel image.
  const tk::IconImage& large = ImageFor(res::kMainframeIcon, 256);
  // The index arithmetic below is written for 32 pixels a row and 256 / 32 = 8 pixels a block, so
  // any other size ends the test.
  ASSERT_EQ(large.size, 32);
  const std::vector<uint32_t> big = ScaledImage(large, 256);
  // For x = 17, y = 9 the source is column 17 / 8 = 2 of row 9 / 8 = 1, index 34.
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x)
      ASSERT_EQ(big[static_cast<std::size_t>(y * 256 + x)],
                large.argb[static_cast<std::size_t>(y / 8 * 32 + x / 8)])
          << x << "," << y;
}

TEST(Resgen, ImageForTakesTheLargestImageThatDividesTheSize) {
  // The icon has images of 16 and 32 pixels. 48 divided by 32 leaves 16, so it falls to the
  // 16-pixel image; 24 is divided by neither and gets the largest; 0 is divided by both and gets
  // the largest too.
  const std::pair<int, int> cases[] = {{16, 16},  {32, 32},  {48, 16}, {64, 32},
                                       {128, 32}, {256, 32}, {24, 32}, {0, 32}};
  for (const auto& [size, image] : cases)
    EXPECT_EQ(ImageFor(res::kMainframeIcon, size).size, image) << size;
}

TEST(Resgen, IconSvgDrawsEachRunOfOpaquePixelsAsOneRectangle) {
  // Five runs: two grey, one half-transparent red, one clear, three black, two grey. The clear one
  // at x = 3 draws nothing, so the next rectangle starts at 4, and the greys at 0 and 7 stay
  // apart.
  const uint32_t row[] = {kA, kA, 0x80FF0000, kClear, kB, kB, kB, kA, kA};
  // 9 x 9 clear pixels; the eight rows left after the first is filled must add no rectangle.
  const uint32_t pixels[81] = {};
  std::vector<uint32_t> image(std::begin(pixels), std::end(pixels));
  std::copy(std::begin(row), std::end(row), image.begin());
  EXPECT_EQ(IconSvg({9, image}),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" height=\"9\" viewBox=\"0 0 9 "
            "9\" shape-rendering=\"crispEdges\">\n"
            "<rect x=\"0\" y=\"0\" width=\"2\" height=\"1\" fill=\"#c0c0c0\"/>\n"
            "<rect x=\"2\" y=\"0\" width=\"1\" height=\"1\" fill=\"#ff0000\" "
            "fill-opacity=\"0.502\"/>\n"
            "<rect x=\"4\" y=\"0\" width=\"3\" height=\"1\" fill=\"#000000\"/>\n"
            "<rect x=\"7\" y=\"0\" width=\"2\" height=\"1\" fill=\"#c0c0c0\"/>\n"
            "</svg>\n");
}

// The drawing of the real icon, read back pixel by pixel, is the 32-pixel image.
TEST(Resgen, IconSvgOfTheIconCoversExactlyItsOpaquePixels) {
  const tk::IconImage& large = ImageFor(res::kMainframeIcon, 0);
  const std::string svg = IconSvg(large);
  // Starting from clear pixels makes gaps and surplus rectangles both show as differences in the
  // final comparison.
  std::vector<uint32_t> drawn(static_cast<std::size_t>(large.size * large.size), kClear);
  std::size_t at = 0;
  int x, y, w, h;
  unsigned rgb;
  while ((at = svg.find("<rect ", at)) != std::string::npos) {
    // sscanf returns the number of values it stored and does not tell whether the closing text
    // matched. A rectangle with an opacity would thus pass here and be drawn opaque, and the
    // comparison at the end would catch it.
    ASSERT_EQ(std::sscanf(svg.c_str() + at,
                          "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"#%6x\"/>", &x,
                          &y, &w, &h, &rgb),
              5);
    ASSERT_EQ(h, 1);
    for (int i = 0; i < w; ++i)
      drawn[static_cast<std::size_t>(y * large.size + x + i)] = 0xFF000000 | rgb;
    // Without this step the search would find the same rectangle again and never end.
    ++at;
  }
  EXPECT_EQ(drawn, std::vector<uint32_t>(large.argb.begin(), large.argb.end()));
}

// Reads four bytes stored low byte first, starting from the highest. The cast matters where char
// is signed: a byte of 0xC0 would otherwise widen to a negative number and overwrite the upper
// bits.
uint32_t U32(const std::string& b, std::size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

// Reads one 4-bit image of an .ico file back into 0xAARRGGBB pixels, top row first.
std::vector<uint32_t> DecodeImage(const std::string& ico, int index) {
  // After a 6-byte header come 16 bytes per entry, so the second entry starts at 22. Its first
  // byte is the width, and bytes 12 to 15 hold the position of the image.
  const std::size_t entry = 6 + 16 * static_cast<std::size_t>(index);
  const int n = static_cast<unsigned char>(ico[entry]);
  const std::size_t at = U32(ico, entry + 12);
  const std::size_t palette = at + 40, colours = palette + 64;
  const std::size_t colour_row = static_cast<std::size_t>((n * 4 + 31) / 32 * 4);
  const std::size_t mask = colours + colour_row * n;
  const std::size_t mask_row = static_cast<std::size_t>((n + 31) / 32 * 4);
  std::vector<uint32_t> argb(static_cast<std::size_t>(n * n));
  for (int y = 0; y < n; ++y) {
    const int row = n - 1 - y;  // stored bottom row first
    for (int x = 0; x < n; ++x) {
      const auto byte = static_cast<unsigned char>(ico[colours + row * colour_row + x / 2]);
      // Two pixels share a byte, the left one in the high half: in 0x3A pixel 0 has index 3 and
      // pixel 1 index 10.
      const unsigned i = x % 2 ? byte & 0xF : byte >> 4;
      const bool clear =
          static_cast<unsigned char>(ico[mask + row * mask_row + x / 8]) & (0x80 >> (x % 8));
      // Blue is stored first, so the word read low byte first is 0x00RRGGBB and needs just the
      // alpha added.
      const uint32_t bgr = U32(ico, palette + 4 * i);
      // A masked pixel becomes 0 whatever its colour index, so the comparison needs the clear
      // pixels of the source to be 0 as well.
      argb[static_cast<std::size_t>(y * n + x)] = clear ? 0u : 0xFF000000u | bgr;
    }
  }
  return argb;
}

TEST(Resgen, IcoFileStoresEveryImageAs16ColoursWithAMask) {
  std::string why;
  const auto ico = IcoFile(res::kMainframeIcon, res::kIconPalette, &why);
  ASSERT_TRUE(ico) << why;
  // That is 38 bytes up to the end of the directory, 744 for the 32-pixel image and 296 for the
  // 16-pixel one, 1078 together.
  ASSERT_EQ(ico->size(), 6u + 2 * 16 + (40 + 64 + 32 * 16 + 32 * 4) + (40 + 64 + 16 * 8 + 16 * 4));
  // The length is passed because the bytes contain zeros, at which a plain C string would end.
  // They read as 0, type 1 and 2 images, two bytes each.
  EXPECT_EQ(ico->substr(0, 6), std::string("\0\0\1\0\2\0", 6));
  for (int i = 0; i < 2; ++i) {
    const tk::IconImage& image = res::kMainframeIcon.images[static_cast<std::size_t>(i)];
    SCOPED_TRACE(image.size);
    const std::string entry = ico->substr(6 + 16 * static_cast<std::size_t>(i), 8);
    EXPECT_EQ(entry, std::string({static_cast<char>(image.size), static_cast<char>(image.size), 16,
                                  0, 1, 0, 4, 0}));
    const std::vector<uint32_t> expected(image.argb.begin(), image.argb.end());
    EXPECT_EQ(DecodeImage(*ico, i), expected);
  }
}

TEST(Resgen, IcoFileRefusesWhatA16ColourIconCannotHold) {
  const std::vector<uint32_t> off_palette(16 * 16, 0xFF123456);
  const std::vector<uint32_t> half_clear(16 * 16, 0x80000000);
  const std::vector<uint32_t> wide(256 * 256, 0xFF000000);
  // Seventeen pixels are also wrong for a 1-pixel image; the expected message shows that the
  // palette is checked first.
  const std::vector<uint32_t> seventeen(17, 0xFF000000);
  struct Case {
    tk::IconImage image;
    std::span<const uint32_t> palette;
    std::string why;
  };
  // Rows are packed from the bottom, so the first pixel refused is 0,15 and not 0,0. The 256-pixel
  // image has the right number of pixels and fails on its size alone, while the fourth case gives
  // 10 pixels where 16 * 16 = 256 are due.
  const Case cases[] = {
      {{16, off_palette},
       res::kIconPalette,
       "pixel 0,15 of the 16-pixel image is not a palette colour"},
      {{16, half_clear},
       res::kIconPalette,
       "pixel 0,15 of the 16-pixel image is not a palette colour"},
      {{256, wide}, res::kIconPalette, "an image of 256 pixels cannot be stored"},
      {{16, std::span<const uint32_t>(off_palette).first(10)},
       res::kIconPalette,
       "an image of 16 pixels cannot be stored"},
      {{1, seventeen}, seventeen, "the palette has more than 16 colours"},
  };
  for (const Case& c : cases) {
    const tk::IconResource icon{128, std::span<const tk::IconImage>(&c.image, 1)};
    std::string why;
    EXPECT_FALSE(IcoFile(icon, c.palette, &why));
    EXPECT_EQ(why, c.why);
  }
}

}  // namespace
}  // namespace pkg
