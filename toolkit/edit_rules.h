// The edits' rules, kept once for every realisation: how much a single-line edit holds, and
// the number edits' paste rule (a paste goes in whole or not at all, judged by what it would
// leave in the edit).
#pragma once

#include <cstddef>
#include <string_view>

#include "toolkit/template.h"

namespace tk {

// The characters a single-line edit holds, as many as a Qt line edit holds by default.
inline constexpr size_t kEditHolds = 32767;

// True when every character of `text` is a digit 0-9 ("" too): "0417" yes, "-5", "1 2" no.
template <class Char>
constexpr bool AllDigits(std::basic_string_view<Char> text) {
  for (Char c : text)
    if (c < Char('0') || c > Char('9')) return false;
  return true;
}

// Whether a paste of `paste` into a number edit goes in: only when it is digits only and the
// `kept` characters left outside the selection plus the paste fit within the edit's `limit`.
// "12" over nothing in "3" (kept 1, limit 5) fits; "-1", "1 2" and a paste that would leave
// 6 characters there do not. Refused, the edit keeps its text and reports nothing; an empty
// paste changes nothing and fits.
template <class Char>
constexpr bool NumberPasteFits(size_t kept, std::basic_string_view<Char> paste, size_t limit) {
  if (paste.empty()) return true;
  return AllDigits(paste) && kept <= limit && paste.size() <= limit - kept;
}

// Whether the edit of template row `row` may hold `text` as its whole text after a key, a
// paste or an assistive tool's change: a single-line edit at most kEditHolds characters, a
// number edit digits only, a multi-line edit any text. "250" fits a number edit, "25a" and
// 32768 sevens do not. A refused change leaves the edit as it was and reports nothing.
template <class Char>
constexpr bool EditMayHold(const ControlTemplate& row, std::basic_string_view<Char> text) {
  if (row.style & kMultiLine) return true;
  return text.size() <= kEditHolds && (!(row.style & kNumber) || AllDigits(text));
}

// Whether a paste (or a key) of `paste` goes into the edit of `row` where `kept` characters
// stay beside it: in a number edit only whole under NumberPasteFits, within kEditHolds; in any
// other single-line edit when the two fit within kEditHolds; in a multi-line edit always.
template <class Char>
constexpr bool EditTakesPaste(const ControlTemplate& row, size_t kept,
                              std::basic_string_view<Char> paste) {
  if (row.style & kMultiLine) return true;
  if (row.style & kNumber) return NumberPasteFits(kept, paste, kEditHolds);
  return kept <= kEditHolds && paste.size() <= kEditHolds - kept;
}

}  // namespace tk
