// Turns pipdesk's own resource data (the version block and the icon) into the files a desktop
// and a Windows build need: a desktop entry, an AppStream record, a version resource script
// and a 16-colour .ico file. Each function returns the whole file as a string.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/version.h"
#include "toolkit/icon.h"

namespace pkg {

// How the desktop knows the program: its AppStream and desktop-entry id (e.g.
// "io.github.pipdice.pipdesk"), the installed program name, the themed icon name and the
// release date of this version ("2026-12-21"), which software centres show.
struct AppNames {
  std::string_view id;
  std::string_view program;
  std::string_view icon;
  std::string_view release_date;
};

// The desktop entry <id>.desktop: Name from ProductName, Comment from FileDescription.
std::string DesktopEntry(const res::VersionBlock& version, const AppNames& names);

// The AppStream record <id>.metainfo.xml: a desktop application with one release,
// the FileVersion ("1.2").
std::string Metainfo(const res::VersionBlock& version, const AppNames& names);

// A Windows resource script holding the icon group (from `ico_file`) and the version block.
std::string VersionScript(const res::VersionBlock& version, int icon_id, std::string_view ico_file);

// The icon as an .ico file of 4-bit images with a transparency mask, in the icon's image
// order. nullopt when an image is larger than 255 pixels, the palette has more than 16 colours
// or a visible pixel is not a palette colour; `why` then says which.
std::optional<std::string> IcoFile(const tk::IconResource& icon, std::span<const uint32_t> palette,
                                   std::string* why);

// `text` with &, <, >, " and ' written as XML entities: "Roll & read" -> "Roll &amp; read".
std::string XmlEscape(std::string_view text);

// `text` as a quoted resource-script string: quotes doubled, backslashes escaped.
std::string RcQuote(std::string_view text);

}  // namespace pkg
