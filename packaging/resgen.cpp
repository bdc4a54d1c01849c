/*
 * Builds each output as a string, or as a pixel array for theme icons, from data the caller passes
 * in; nothing here touches the disk. Metainfo and VersionScript run the texts they insert through
 * XmlEscape and RcQuote. Theme icons take two steps: ImageFor picks a source image and ScaledImage
 * draws it at the wanted size. IcoFile packs its numbers through the Put helpers into two buffers,
 * a directory and the image data, and the offsets in the first have to agree with the second when
 * they are joined.
 */
#include "packaging/resgen.h"

#include <algorithm>

namespace pkg {
namespace {

void PutU8(std::string& out, unsigned v) {
  out.push_back(static_cast<char>(v & 0xFF));
}
// Low byte first: 0x0102 is stored as 02 01. PutU32 keeps this order by writing its low half
// first.
void PutU16(std::string& out, unsigned v) {
  PutU8(out, v);
  PutU8(out, v >> 8);
}
void PutU32(std::string& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

// Bytes per bitmap row: rows are padded to whole 32-bit words.
std::size_t RowBytes(int width, int bits) {
  // A 9-pixel row at 4 bits is 36 bits: (36 + 31) / 32 = 2 words, so 8 bytes.
  return static_cast<std::size_t>((width * bits + 31) / 32 * 4);
}

std::string VersionNumbers(const std::array<uint16_t, 4>& v) {
  return std::to_string(v[0]) + "," + std::to_string(v[1]) + "," + std::to_string(v[2]) + "," +
         std::to_string(v[3]);
}

std::string Hex(uint64_t v) {
  static const char digits[] = "0123456789abcdef";
  std::string s;
  // The body runs before the test, so that 0 still gets a digit and comes out as "0x0". Digits go
  // in at the front because the lowest is found first.
  do {
    s.insert(s.begin(), digits[v & 0xF]);
    v >>= 4;
  } while (v);
  return "0x" + s;
}

// The string-table value under `key`, or "" when the block has none.
std::string Value(const res::VersionBlock& version, std::string_view key) {
  for (const res::VersionString& s : version.strings)
    if (s.key == key) return std::string(s.value);
  return {};
}

// "#rrggbb" of an 0xAARRGGBB colour: 0xFFC0C0C0 -> "#c0c0c0".
std::string HexColour(uint32_t argb) {
  static const char digits[] = "0123456789abcdef";
  std::string s = "#";
  for (int shift = 20; shift >= 0; shift -= 4) s += digits[(argb >> shift) & 0xF];
  return s;
}

// An alpha byte as an SVG opacity with three decimals: 0x80 -> "0.502".
std::string Opacity(uint32_t alpha) {
  // Adding 127, about half of 255, rounds to the nearest thousandth: 128 gives 128127 / 255 = 502.
  const uint32_t thousandths = (alpha * 1000 + 127) / 255;
  // The added 1000 keeps leading zeros: alpha 5 is 20 thousandths, "1020" without its first digit
  // is "020", and the result is "0.020". Alpha 255 gives "2000" and so "1.000".
  std::string digits = std::to_string(1000 + thousandths);
  return (thousandths >= 1000 ? "1." : "0.") + digits.substr(1);
}

// The developer id is the application id without its last part:
// "io.github.pipdice.pipdesk" -> "io.github.pipdice".
std::string ReverseDomain(std::string_view id) {
  const std::size_t dot = id.rfind('.');
  return std::string(dot == std::string_view::npos ? id : id.substr(0, dot));
}

}  // namespace

// Appends to a new string in one pass over the source, so the ampersand of an entity just written
// is not escaped again.
std::string XmlEscape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string RcQuote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"')
      out += "\"\"";
    else if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out + "\"";
}

// A const at namespace scope would be private to its source file; the extern declaration in the
// header, seen first, lets other files link to it.
const std::string_view kSummary = "Roll dice from columns of buttons";

std::string DesktopEntry(const res::VersionBlock& version, const AppNames& names) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Version=1.4\n"
         "Name=" +
         Value(version, "ProductName") +
         "\n"
         "GenericName=Dice Roller\n"
         "Comment=" +
         std::string(kSummary) +
         " and read every throw with the total and the average\n"
         "Exec=" +
         std::string(names.program) +
         "\n"
         "Icon=" +
         std::string(names.icon) +
         "\n"
         "Terminal=false\n"
         "StartupWMClass=" +
         std::string(names.window_class) +
         "\n"
         "Categories=Game;BoardGame;\n"
         "Keywords=dice;roll;\n";
}

namespace {

// The rest of a release element after its attributes: "/>" without notes, else its
// description with one list item per note.
std::string ReleaseDescription(std::span<const std::string_view> notes) {
  // Metainfo leaves the release tag open after its date attribute; both results here close it,
  // either as an empty element or around the list.
  if (notes.empty()) return "/>";
  std::string xml = ">\n      <description>\n        <ul>\n";
  for (std::string_view note : notes) xml += "          <li>" + XmlEscape(note) + "</li>\n";
  return xml + "        </ul>\n      </description>\n    </release>";
}

}  // namespace

std::string Metainfo(const res::VersionBlock& version, const AppNames& names) {
  const std::string id = XmlEscape(names.id);
  const std::string developer = XmlEscape(Value(version, "CompanyName"));
  std::string shots;
  for (std::size_t i = 0; i < names.screenshots.size(); ++i) {
    const Screenshot& shot = names.screenshots[i];
    shots += std::string("    <screenshot") + (i == 0 ? " type=\"default\"" : "") +
             ">\n"
             "      <caption>" +
             XmlEscape(shot.caption) +
             "</caption>\n"
             "      <image type=\"source\" width=\"" +
             std::to_string(shot.width) + "\" height=\"" + std::to_string(shot.height) + "\">" +
             XmlEscape(shot.url) +
             "</image>\n"
             "    </screenshot>\n";
  }
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<component type="desktop-application">
  <id>)" +
         id + R"(</id>
  <metadata_license>MIT</metadata_license>
  <project_license>MIT</project_license>
  <name>)" +
         XmlEscape(Value(version, "ProductName")) + R"(</name>
  <summary>)" +
         XmlEscape(kSummary) + R"(</summary>
  <developer id=")" +
         XmlEscape(ReverseDomain(names.id)) + R"(">
    <name>)" +
         developer + R"(</name>
  </developer>
  <developer_name>)" +
         developer + R"(</developer_name>
  <description>
    <p>
      Pipdesk is a one-window dice panel. Pick a die size and a number of dice from columns
      of buttons, add a number to each die or to the whole roll, multiply size and number by
      up to 250, and press Roll 'em.
    </p>
    <p>
      A parameters line always sums up the next roll, and the results box lists every throw,
      six to a line, with the total and the average. The dice are seeded from the clock once
      when the panel opens.
    </p>
    <p>
      The package also brings pipcast, which rolls up to 10000 dice of up to 10000 sides on
      the command line and lists them as rolled and sorted.
    </p>
  </description>
  <launchable type="desktop-id">)" +
         id + R"(.desktop</launchable>
  <url type="homepage">)" +
         XmlEscape(names.homepage) + R"(</url>
  <url type="bugtracker">)" +
         XmlEscape(names.bugtracker) + R"(</url>
  <provides>
    <binary>)" +
         XmlEscape(names.program) + R"(</binary>
    <binary>)" +
         XmlEscape(names.console_program) + R"(</binary>
  </provides>
  <categories>
    <category>Game</category>
    <category>BoardGame</category>
  </categories>
  <screenshots>
)" + shots +
         R"(  </screenshots>
  <releases>
    <release version=")" +
         XmlEscape(names.version) + R"(" date=")" + XmlEscape(names.release_date) + "\"" +
         ReleaseDescription(names.release_notes) + R"(
  </releases>
  <content_rating type="oars-1.1"/>
</component>
)";
}

// `icon` needs at least one image: with none, both pointers stay null and there is nothing to
// return. The result refers into `icon.images`, so it lasts no longer than they do.
const tk::IconImage& ImageFor(const tk::IconResource& icon, int size) {
  const tk::IconImage* best = nullptr;
  const tk::IconImage* largest = nullptr;
  for (const tk::IconImage& image : icon.images) {
    if (!largest || image.size > largest->size) largest = &image;
    // The test for a positive size comes first to keep a zero out of the remainder. For 48, 32
    // leaves 16 and 16 leaves 0, so 16 is taken. A `size` of 0 is divided by every positive size,
    // which yields the largest image.
    if (image.size > 0 && size % image.size == 0 && (!best || image.size > best->size))
      best = &image;
  }
  return best ? *best : *largest;
}

std::vector<uint32_t> ScaledImage(const tk::IconImage& image, int size) {
  std::vector<uint32_t> out(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  const int n = image.size;
  for (int y = 0; y < size; ++y) {
    // The centre of target row y lies at (2y + 1) / (2 * size) of the height. With 2 source rows
    // and size 3, rows 0, 1 and 2 give 2/6 = 0, 6/6 = 1 and 10/6 = 1. That fraction stays below 1,
    // so the source row stays below n.
    const int sy = (2 * y + 1) * n / (2 * size);  // the source row under the pixel's centre
    for (int x = 0; x < size; ++x) {
      const int sx = (2 * x + 1) * n / (2 * size);
      out[static_cast<std::size_t>(y * size + x)] =
          image.argb[static_cast<std::size_t>(sy * n + sx)];
    }
  }
  return out;
}

std::string IconSvg(const tk::IconImage& image) {
  const int n = image.size;
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      std::to_string(n) + "\" height=\"" + std::to_string(n) + "\" viewBox=\"0 0 " +
      std::to_string(n) + " " + std::to_string(n) + "\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n;) {
      const uint32_t p = image.argb[static_cast<std::size_t>(y * n + x)];
      int run = 1;
      while (x + run < n && image.argb[static_cast<std::size_t>(y * n + x + run)] == p) ++run;
      // A fully clear run draws nothing but still moves x on below. Runs compare whole pixels,
      // alpha included, so one opacity holds for the full rectangle.
      if ((p >> 24) != 0) {
        svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
               std::to_string(run) + "\" height=\"1\" fill=\"" + HexColour(p) + "\"";
        if ((p >> 24) != 0xFF) svg += " fill-opacity=\"" + Opacity(p >> 24) + "\"";
        svg += "/>\n";
      }
      x += run;
    }
  }
  return svg + "</svg>\n";
}

std::string VersionScript(const res::VersionBlock& version, int icon_id,
                          std::string_view ico_file) {
  // A LANGUAGE statement applies to the resources after it, so each has to stand before its own
  // resource: first the icon, then the version block.
  std::string rc =
      "// The program's icon and version block, written by resgen from the program's own data.\n"
      "#pragma code_page(" +
      std::to_string(version.code_page) +
      ")\n"
      "\n"
      "// The icon group, under English (United States).\n"
      "LANGUAGE 0x09, 0x01\n" +
      std::to_string(icon_id) + " ICON " + RcQuote(ico_file) +
      "\n"
      "\n"
      "// The version block, under the neutral language.\n"
      "LANGUAGE 0x00, 0x00\n"
      "1 VERSIONINFO\n"
      "FILEVERSION " +
      VersionNumbers(version.file_version) + "\nPRODUCTVERSION " +
      VersionNumbers(version.product_version) + "\nFILEFLAGSMASK " + Hex(version.flags_mask) +
      "L\nFILEFLAGS " + Hex(version.flags) + "L\nFILEOS " + Hex(version.os) + "L\nFILETYPE " +
      Hex(version.file_type) + "L\nFILESUBTYPE " + Hex(version.file_subtype) +
      "L\n"
      "BEGIN\n"
      "  BLOCK \"StringFileInfo\"\n"
      "  BEGIN\n"
      "    BLOCK " +
      RcQuote(version.string_table_key) + "\n    BEGIN\n";
  for (const res::VersionString& s : version.strings)
    rc += "      VALUE " + RcQuote(s.key) + ", " + RcQuote(s.value) + "\n";
  rc +=
      "    END\n"
      "  END\n"
      "  BLOCK \"VarFileInfo\"\n"
      "  BEGIN\n"
      "    VALUE \"Translation\", " +
      Hex(version.language) + ", " + std::to_string(version.code_page) +
      "\n"
      "  END\n"
      "END\n";
  return rc;
}

std::optional<std::string> IcoFile(const tk::IconResource& icon, std::span<const uint32_t> palette,
                                   std::string* why) {
  // `why` may be null; the reason is then dropped and the caller sees just the nullopt.
  auto fail = [why](std::string text) -> std::optional<std::string> {
    if (why) *why = std::move(text);
    return std::nullopt;
  };
  // A pixel is stored as a 4-bit index, so 16 entries are the limit; checking here keeps every
  // later index within 0..15.
  if (palette.size() > 16) return fail("the palette has more than 16 colours");

  // The colour table takes its full 16 entries of 4 bytes even for a shorter palette, whose
  // missing entries are written as 0.
  constexpr std::size_t kHeader = 6, kEntry = 16, kInfo = 40, kPalette = 16 * 4;
  std::string dir, images;
  PutU16(dir, 0);  // reserved
  PutU16(dir, 1);  // an icon, not a cursor
  PutU16(dir, static_cast<unsigned>(icon.images.size()));
  // The image data starts behind the full directory: with two images at 6 + 16 * 2 = 38.
  std::size_t offset = kHeader + kEntry * icon.images.size();

  for (const tk::IconImage& image : icon.images) {
    const int n = image.size;
    // The directory stores width and height in one byte each. The range tests come first, so n * n
    // is worked out for small n alone and cannot overflow.
    if (n < 1 || n > 255 || image.argb.size() != static_cast<std::size_t>(n * n))
      return fail("an image of " + std::to_string(n) + " pixels cannot be stored");
    // For n = 32 the rows take 16 and 4 bytes, so the image takes 40 + 64 + 20 * 32 = 744.
    const std::size_t colour_row = RowBytes(n, 4), mask_row = RowBytes(n, 1);
    const std::size_t bytes = kInfo + kPalette + (colour_row + mask_row) * n;

    PutU8(dir, n);
    PutU8(dir, n);
    PutU8(dir, 16);  // colours
    PutU8(dir, 0);
    PutU16(dir, 1);  // planes
    PutU16(dir, 4);  // bits per pixel
    PutU32(dir, static_cast<uint32_t>(bytes));
    PutU32(dir, static_cast<uint32_t>(offset));
    // The next image starts where this one ends, so `bytes` must equal exactly what is appended to
    // `images` below, in the same image order.
    offset += bytes;

    // Bitmap header: the height counts the colour rows and the mask rows together.
    PutU32(images, kInfo);
    PutU32(images, static_cast<uint32_t>(n));
    PutU32(images, static_cast<uint32_t>(2 * n));
    PutU16(images, 1);
    PutU16(images, 4);
    PutU32(images, 0);  // uncompressed
    PutU32(images, static_cast<uint32_t>((colour_row + mask_row) * n));
    PutU32(images, 0);
    PutU32(images, 0);
    PutU32(images, 16);
    PutU32(images, 0);
    for (std::size_t i = 0; i < 16; ++i) {  // blue, green, red, 0
      const uint32_t c = i < palette.size() ? palette[i] : 0;
      PutU8(images, c);
      PutU8(images, c >> 8);
      PutU8(images, c >> 16);
      PutU8(images, 0);
    }

    std::string colours, mask;
    for (int y = n - 1; y >= 0; --y) {  // bottom row first
      std::string crow(colour_row, '\0'), mrow(mask_row, '\0');
      for (int x = 0; x < n; ++x) {
        const uint32_t p = image.argb[static_cast<std::size_t>(y * n + x)];
        unsigned index = 0;
        // A clear pixel sets its mask bit and keeps colour index 0; for x = 9 that is byte 1, bit
        // 0x80 >> 1 = 0x40.
        if ((p >> 24) == 0) {
          mrow[x / 8] = static_cast<char>(mrow[x / 8] | (0x80 >> (x % 8)));
        } else {
          const auto it = std::find(palette.begin(), palette.end(), p);
          // A partly transparent pixel is refused even when the palette lists it, because one mask
          // bit can show or hide a pixel but not blend it.
          if ((p >> 24) != 0xFF || it == palette.end())
            return fail("pixel " + std::to_string(x) + "," + std::to_string(y) + " of the " +
                        std::to_string(n) + "-pixel image is not a palette colour");
          index = static_cast<unsigned>(it - palette.begin());
        }
        const int shift = x % 2 ? 0 : 4;  // the left pixel is the high half of the byte
        crow[x / 2] = static_cast<char>(crow[x / 2] | (index << shift));
      }
      colours += crow;
      mask += mrow;
    }
    // The colour rows go before the mask rows; a reader finds the mask by skipping n colour rows.
    images += colours;
    images += mask;
  }
  return dir + images;
}

}  // namespace pkg
