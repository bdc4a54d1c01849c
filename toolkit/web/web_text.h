// The parts of the page realisation that are plain rules on text and numbers, kept apart from
// the page so that they are tested natively: dialog units to pixels, the names that assistive
// tools read, the panel's line break on the way to a text area and back, and what an edit
// accepts from typing or a paste.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "toolkit/template.h"
#include "toolkit/types.h"

namespace tk::web {

// The pixel sizes that four horizontal and eight vertical dialog units stand for.
struct BaseUnits {
  int x;  // average width of the letters A-Z a-z, rounded to whole pixels
  int y;  // the font's height in pixels
  friend bool operator==(const BaseUnits&, const BaseUnits&) = default;
};

// A rectangle in pixels.
struct PixelRect {
  int x, y, width, height;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Base units from the total advance of the 52 letters and the font height, both as the page
// measured them: an advance of 338.4 and a height of 13.2 give {7, 13}.
BaseUnits BaseUnitsFrom(double letters_advance, double height);

// `rect` in pixels: x and width times base.x / 4, y and height times base.y / 8, truncated.
// With base units 7 x 13, (3, 18) 31 x 15 lands at (5, 29) 54 x 24.
PixelRect ToPixels(const DlgRect& rect, BaseUnits base);

// The caption without its mnemonic marks: "&Roll 'em" reads "Roll 'em", "a&&b" reads "a&b".
std::string WithoutMnemonic(std::string_view caption);

// The lower-case mnemonic letter of a caption ("E&xit" gives 'x'), or 0 when it has none.
char MnemonicOf(std::string_view caption);

// The name assistive tools read for control `index`: its caption without mnemonic marks (lines
// of one letter each read as one word: "Enable"), else the words of the smallest frame that
// holds it ("Multiply die size" for the edit in "Multiply die size:"), else of the nearest frame
// level with its middle; "" when none is found.
std::string AccessibleNameOf(const DialogTemplate& tmpl, size_t index);

// The words of the smallest frame that holds control `index` ("Size" inside "Size:"), else of
// the nearest frame level with its middle; "" when there is none. A radio group is named so.
std::string FrameNameOf(const DialogTemplate& tmpl, size_t index);

// The panel's "\r\r\n" as a text area's "\n": "1\r\r\n2" is shown as "1\n2".
std::string PanelToShown(std::string_view panel);
// A text area's "\n" back as "\r\r\n".
CString ShownToPanel(std::string_view shown);

// The most characters a single-line edit holds.
inline constexpr size_t kEditHolds = 32767;

// True when an edit may take `text` as its whole new content, typed or pasted: no longer than
// kEditHolds and, in a number edit, digits only. A refused change leaves the edit as it was.
bool EditAccepts(std::string_view text, bool digits_only);

}  // namespace tk::web
