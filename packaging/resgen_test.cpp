#include "packaging/resgen.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/icon.h"
#include "app/version.h"

namespace pkg {
namespace {

const AppNames kNames{"io.github.pipdice.pipdesk", "pipdesk", "pipdesk", "2026-12-21"};

TEST(Resgen, VersionScriptHoldsTheIconAndTheWholeVersionBlock) {
  EXPECT_EQ(VersionScript(res::kVersionInfo, 128, "pipdesk.ico"),
            "// pipdesk's icon and version block, written by resgen from the program's own "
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

TEST(Resgen, DesktopEntryNamesTheProgramAndItsIcon) {
  EXPECT_EQ(DesktopEntry(res::kVersionInfo, kNames),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Version=1.4\n"
            "Name=Pipdesk\n"
            "GenericName=Dice Roller\n"
            "Comment=The truely random dice engine.\n"
            "Exec=pipdesk\n"
            "Icon=pipdesk\n"
            "Terminal=false\n"
            "Categories=Game;BoardGame;\n"
            "Keywords=dice;roll;random;\n");
}

TEST(Resgen, QuotingForXmlAndResourceScripts) {
  struct Case {
    std::string_view text, xml, rc;
  };
  const Case cases[] = {
      {"Pipdesk", "Pipdesk", "\"Pipdesk\""},
      {"", "", "\"\""},
      {"Roll & <read>", "Roll &amp; &lt;read&gt;", "\"Roll & <read>\""},
      {"Roll 'em \"now\"", "Roll &apos;em &quot;now&quot;", "\"Roll 'em \"\"now\"\"\""},
      {"C:\\dice", "C:\\dice", "\"C:\\\\dice\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XmlEscape(c.text), c.xml) << c.text;
    EXPECT_EQ(RcQuote(c.text), c.rc) << c.text;
  }
}

// Texts from the version block reach the AppStream record escaped, and the summary drops the
// description's final full stop.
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
  EXPECT_NE(xml.find("<summary>Roll &lt;all&gt; dice</summary>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<developer_name>Dice &amp; Co</developer_name>"), std::string::npos);
  EXPECT_NE(xml.find("<release version=\"2.0\" date=\"2026-12-21\"/>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<launchable type=\"desktop-id\">io.github.pipdice.pipdesk.desktop<"),
            std::string::npos);
}

uint32_t U32(const std::string& b, std::size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

// Reads one 4-bit image of an .ico file back into 0xAARRGGBB pixels, top row first.
std::vector<uint32_t> DecodeImage(const std::string& ico, int index) {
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
      const unsigned i = x % 2 ? byte & 0xF : byte >> 4;
      const bool clear =
          static_cast<unsigned char>(ico[mask + row * mask_row + x / 8]) & (0x80 >> (x % 8));
      const uint32_t bgr = U32(ico, palette + 4 * i);
      argb[static_cast<std::size_t>(y * n + x)] = clear ? 0u : 0xFF000000u | bgr;
    }
  }
  return argb;
}

TEST(Resgen, IcoFileStoresEveryImageAs16ColoursWithAMask) {
  std::string why;
  const auto ico = IcoFile(res::kMainframeIcon, res::kIconPalette, &why);
  ASSERT_TRUE(ico) << why;
  ASSERT_EQ(ico->size(), 6u + 2 * 16 + (40 + 64 + 32 * 16 + 32 * 4) + (40 + 64 + 16 * 8 + 16 * 4));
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
  const std::vector<uint32_t> seventeen(17, 0xFF000000);
  struct Case {
    tk::IconImage image;
    std::span<const uint32_t> palette;
    std::string why;
  };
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
