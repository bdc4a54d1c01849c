#include "toolkit/edit_rules.h"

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
    const std::u16string wide(c.paste.begin(), c.paste.end());
    EXPECT_EQ(NumberPasteFits(c.kept, std::u16string_view(wide), c.limit), c.fits);
  }
  EXPECT_FALSE(NumberPasteFits(0, std::u16string_view(u"\uff11"), 5)) << "a full-width one";
  EXPECT_TRUE(NumberPasteFits(size_t{0}, std::wstring_view(L"99"), size_t{2}));
}

// What an edit of each sort may hold as its whole text, and what a paste beside `kept`
// characters may add to it.
TEST(EditRules, WhatEachSortOfEditTakes) {
  const ControlTemplate line{1, "", ControlKind::Edit, "", {}, 0, 0, 0};
  const ControlTemplate number{2, "", ControlKind::Edit, "", {}, kNumber, 0, 0};
  const ControlTemplate box{3, "", ControlKind::Edit, "", {}, kMultiLine, 0, 0};
  const struct {
    const ControlTemplate* row;
    std::string text;
    bool held;
  } wholes[] = {
      {&number, "", true},
      {&number, "250", true},
      {&number, "25a", false},
      {&number, "-1", false},
      {&number, " 7", false},
      {&line, "any text", true},
      {&number, std::string(32767, '7'), true},
      {&number, std::string(32768, '7'), false},  // cut short it would lose a digit
      {&line, std::string(32768, 'x'), false},
      {&box, std::string(40000, 'x') + "\r\r\n-5", true},
  };
  for (const auto& c : wholes)
    EXPECT_EQ(EditMayHold(*c.row, std::string_view(c.text)), c.held)
        << c.row->id << " holding " << c.text.substr(0, 12) << " (" << c.text.size() << ")";
  const struct {
    const ControlTemplate* row;
    size_t kept;
    std::string paste;
    bool taken;
  } pastes[] = {
      {&number, 3, "12", true},     {&number, 0, "-1", false},   {&number, 32766, "12", false},
      {&number, 32765, "12", true}, {&line, 32766, "ab", false}, {&line, 32765, "a b", false},
      {&line, 32764, "a b", true},  {&box, 40000, "-1 x", true},
  };
  for (const auto& c : pastes)
    EXPECT_EQ(EditTakesPaste(*c.row, c.kept, std::string_view(c.paste)), c.taken)
        << c.row->id << ": " << c.paste << " beside " << c.kept;
}

}  // namespace
}  // namespace tk
