// The names assistive tools read for the controls of a template, and a caption's mnemonic, as
// 8-bit (UTF-8) text that every realisation shows in its own way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "toolkit/template.h"

namespace tk {

// The caption without its mnemonic marks: "&Roll 'em" reads "Roll 'em", "Salt && Pepper" reads
// "Salt & Pepper", a lone mark at the end is dropped.
std::string WithoutMnemonic(std::string_view caption);

// The lower-case mnemonic letter of a caption ("E&xit" gives 'x'), or 0 when it has none.
char MnemonicOf(std::string_view caption);

// The name assistive tools read for control `index`: its caption without mnemonic marks (lines
// of one character each read as one word: "E\nn\na" reads "Ena", other lines are joined by
// blanks), else the words of the smallest frame that holds it ("Multiply die size" for the
// edit in "Multiply die size:"), else of the nearest frame level with its middle; "" when none
// is found.
std::string AccessibleNameOf(const DialogTemplate& tmpl, size_t index);

// The words of the smallest frame that holds control `index` ("Size" inside " Size: "), else of
// the nearest frame level with its middle; "" when there is none. A radio group is named so.
std::string FrameNameOf(const DialogTemplate& tmpl, size_t index);

// The index of the smallest frame that holds `rect`, else of the nearest frame level with its
// middle; -1 when there is none.
int FrameIndexOf(const DialogTemplate& tmpl, const DlgRect& rect);

// True when `inner` lies wholly inside `outer`, edges included; sums are taken in 64 bits, so
// a rectangle near INT_MAX is judged and not wrapped.
bool Contains(const DlgRect& outer, const DlgRect& inner);

// The horizontal gap between two rectangles, 0 when they overlap in x: {0,0,10,5} and
// {14,0,3,5} are 4 apart.
int64_t GapX(const DlgRect& a, const DlgRect& b);

// A frame's caption as words: " Multiply die size: " reads "Multiply die size".
std::string FrameWords(std::string_view caption);

}  // namespace tk
