// The names assistive tools read for the controls of a template, and a caption's mnemonic, as
// 8-bit (UTF-8) text that every realisation shows in its own way.
#pragma once

#include <cstddef>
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

// The name of the column that holds control `index`: the words of its frame and of every
// caption inside that frame, top to bottom ("Size of Die" for a button in the frame "Size:"
// over the caption "of Die"); "" outside a frame.
std::string ColumnNameOf(const DialogTemplate& tmpl, size_t index);

// The name a radio group is heard by, given one of its buttons: the column's name ("Number of
// Dice"); a group of sign buttons alone ("+" and "-") reads "Sign of " and the column's name
// ("Sign of Add to each roll"), so that it is told from the column it signs.
std::string GroupNameOf(const DialogTemplate& tmpl, size_t index);

// The name that tells control `index` from others of its caption: a captioned check box
// inside a frame reads its caption and the column's name ("Enable Size of Die"); any other
// control reads its AccessibleNameOf.
std::string DistinctNameOf(const DialogTemplate& tmpl, size_t index);

}  // namespace tk
