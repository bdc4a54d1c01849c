/*
 * Judges an edit's whole new content by its length, then its digits.
 */
#include "toolkit/web/web_text.h"

#include "toolkit/paste_rule.h"

namespace tk::web {

bool EditAccepts(std::string_view text, bool digits_only) {
  return text.size() <= kEditHolds && (!digits_only || AllDigits(text));
}

}  // namespace tk::web
