// The number edits' paste rule, kept once for every realisation: a paste goes in whole or not
// at all, judged by what it would leave in the edit.
#pragma once

#include <cstddef>
#include <string_view>

namespace tk {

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

}  // namespace tk
