// Turns pipdesk's own resource data (the version block and the icon) into the files a desktop
// and a Windows build need: a desktop entry, an AppStream record, theme icons at every size,
// a version resource script and a 16-colour .ico file. Each file comes back as a string or as
// pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/version.h"
#include "toolkit/icon.h"

namespace pkg {

// One screenshot of the AppStream record: the picture's address, its size in pixels and
// what it shows.
struct Screenshot {
  std::string_view url;
  int width;
  int height;
  std::string_view caption;
};

// How the desktop knows the program: its AppStream and desktop-entry id (e.g.
// "io.github.pipdice.pipdesk"), the installed program name and its X window class, the themed
// icon name, the console program that comes with it, the package version ("1.2.0") and
// release date ("2026-12-21"), the project's web pages, the screenshots and what the release
// brings, one item per note.
struct AppNames {
  std::string_view id;
  std::string_view program;
  std::string_view window_class;
  std::string_view icon;
  std::string_view console_program;
  std::string_view version;
  std::string_view release_date;
  std::string_view homepage;
  std::string_view bugtracker;
  std::span<const Screenshot> screenshots;
  std::span<const std::string_view> release_notes;
};

// What the program does, in one line for a software centre: "Roll dice from columns of buttons".
// The version block's FileDescription praises its generator; this summary stays plain.
extern const std::string_view kSummary;

// The desktop entry <id>.desktop: Name from ProductName, Comment the summary, and the window
// class by which the desktop matches the running window to the entry.
std::string DesktopEntry(const res::VersionBlock& version, const AppNames& names);

// The AppStream record <id>.metainfo.xml: a desktop application that also provides the console
// program, with its web pages, screenshots, developer and one release, the package version,
// whose description lists the release notes.
std::string Metainfo(const res::VersionBlock& version, const AppNames& names);

// The image of `icon` that a `size`-pixel theme icon is drawn from: the largest one whose size
// divides `size` (48 -> the 16-pixel image, 64 -> the 32-pixel one), else the largest image.
const tk::IconImage& ImageFor(const tk::IconResource& icon, int size);

// `image` drawn at `size` x `size` pixels without blending: each pixel becomes a square block
// (a 32-pixel image at 64 pixels repeats every pixel 2 x 2); when `size` is no multiple of the
// image, each target pixel takes the source pixel under its centre.
std::vector<uint32_t> ScaledImage(const tk::IconImage& image, int size);

// `image` as a scalable SVG drawing on a viewBox of image.size: one rectangle per run of equal
// opaque pixels in a row, with crisp edges, so that it scales as whole blocks.
std::string IconSvg(const tk::IconImage& image);

// A Windows resource script holding the icon group (from `ico_file`) and the version block.
std::string VersionScript(const res::VersionBlock& version, int icon_id, std::string_view ico_file);

// The icon as an .ico file of 4-bit images with a transparency mask, in the icon's image
// order. nullopt when an image is larger than 255 pixels, the palette has more than 16 colours
// or a visible pixel is not a palette colour; `why` then says which.
std::optional<std::string> IcoFile(const tk::IconResource& icon, std::span<const uint32_t> palette,
                                   std::string* why);

// `text` with &, <, >, " and ' written as XML entities: "Roll & read" -> "Roll &amp; read".
std::string XmlEscape(std::string_view text);

// `text` as a quoted resource-script string: quotes doubled, backslashes, line feeds and
// carriage returns escaped ("a\nb" -> "\"a\\nb\"").
std::string RcQuote(std::string_view text);

}  // namespace pkg
