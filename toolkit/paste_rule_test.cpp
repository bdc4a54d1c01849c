/*
 * Checks the number edit's paste rule from one table, giving each paste to the template as narrow
 * and as widened text and expecting the same verdict.
 */
#include "toolkit/paste_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tk {
namespace {

struct PasteCase {
  size_t kept;
  std::string_view paste;
  size_t limit;
  bool fits;
};

// The rule on the characters it judges and on the room left, with narrow and wide texts alike.
TEST(NumberPasteFits, OnlyDigitsThatFitWholeGoIn) {
  // With limit 5, "12" beside 3 kept characters leaves exactly 5 and fits, while beside 4 it would
  // leave 6. An empty paste fits even with 6 kept.
  const PasteCase cases[] = {
      {1, "12", 5, true},      {0, "", 5, true},
      {0, "0417", 4, true},    {3, "12", 5, true},
      {4, "12", 5, false},     {0, "-1", 5, false},
      {0, "1 2", 5, false},    {0, "7x", 5, false},
      {0, "\r\r\n", 5, false}, {0, "\xef\xbc\x91", 5, false},
      {6, "", 5, true},        {5, "", 5, true},
      {0, "123456", 5, false},
  };
  for (const PasteCase& c : cases) {
    EXPECT_EQ(NumberPasteFits(c.kept, c.paste, c.limit), c.fits)
        << "kept " << c.kept << ", paste \"" << c.paste << "\", limit " << c.limit;
    // Widens byte by byte, so the three-byte sequence becomes three units, none a digit.
    const std::u16string wide(c.paste.begin(), c.paste.end());
    EXPECT_EQ(NumberPasteFits(c.kept, std::u16string_view(wide), c.limit), c.fits);
  }
  EXPECT_FALSE(NumberPasteFits(0, std::u16string_view(u"\uff11"), 5)) << "a full-width one";
  EXPECT_TRUE(NumberPasteFits(size_t{0}, std::wstring_view(L"99"), size_t{2}));
}

}  // namespace
}  // namespace tk
