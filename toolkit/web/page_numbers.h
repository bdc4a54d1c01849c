// The numbers the page side of the window layer (web_page.js) shares with the C++ side: control
// kinds, style bits, event kinds, the two commands and how an event is packed. The build writes
// them into a JavaScript library from these very headers (page_numbers_main.cpp, run on the
// build machine), which the page reads as PipPage.RADIO and the like, so that the page keeps no
// copy of its own that could go stale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tk::web {

// How the page packs an event for pip_page_next_event: kind * kEventKindStep + control id.
inline constexpr int kEventKindStep = 1 << 20;

// One number the page knows by name: {"RADIO", 1}.
struct PageNumber {
  std::string_view name;
  long long value;
};

// Every number the page shares with the C++ side, taken from the headers that define them.
std::vector<PageNumber> SharedPageNumbers();

// The JavaScript library that gives the page `numbers`, one a line:
// "globalThis.PipPageNumbers = {\n  RADIO: 1,\n};\n" and a comment that says where they come from.
std::string PageNumbersLibrary(const std::vector<PageNumber>& numbers);

}  // namespace tk::web
