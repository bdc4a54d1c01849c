/*
 * Checks mnemonic handling on single captions, then the choice of names on a small constant
 * dialog. Each row of that dialog stands for one way of getting a name: an own caption, a
 * surrounding frame, a frame alongside, letters written downwards, or no name at all.
 */
#include "toolkit/accessible_name.h"

#include <gtest/gtest.h>

#include <string>

namespace tk {
namespace {

TEST(WithoutMnemonic, DropsSingleMarksKeepsDoubledOnesAndFindsTheLetter) {
  struct Case {
    std::string_view caption;
    std::string plain;
    char mnemonic;
  };
  const Case cases[] = {
      {"&Roll 'em", "Roll 'em", 'r'},
      {"E&xit", "Exit", 'x'},
      {"&Clear", "Clear", 'c'},
      {"a&&b", "a&b", 0},
      {"Salt && Pepper", "Salt & Pepper", 0},
      {"12", "12", 0},
      {"end&", "end", 0},
      {"trailing&", "trailing", 0},
      {"", "", 0},
  };
  // Both functions run on the same caption because they must agree on which marks count: a doubled
  // mark stays in the text and gives no letter.
  for (const Case& c : cases) {
    EXPECT_EQ(WithoutMnemonic(c.caption), c.plain) << c.caption;
    EXPECT_EQ(MnemonicOf(c.caption), c.mnemonic) << c.caption;
  }
}

// A frame with a value button and an edit inside, a check box just right of the frame, a
// captioned push button and captions written downwards one character a line.
constexpr ControlTemplate kNamedRows[] = {
    {-1, "", ControlKind::GroupBox, "Multiply die size:", {148, 1, 83, 26}, kGroup, 0, 0},
    {11, "", ControlKind::Edit, "", {152, 10, 74, 13}, kTabStop, 0, 0},
    {17, "", ControlKind::CheckBox, "", {233, 10, 9, 13}, kTabStop, 0, 0},
    {-1, "", ControlKind::GroupBox, "Results", {148, 81, 106, 113}, kGroup, 0, 0},
    {-1, "", ControlKind::GroupBox, " Size: ", {0, 1, 146, 209}, kGroup, 0, 0},
    {30, "", ControlKind::RadioButton, "100", {3, 183, 31, 15}, kTabStop, 0, 0},
    {15, "", ControlKind::PushButton, "&Roll 'em", {212, 195, 42, 15}, kTabStop, 0, 0},
    {-1, "", ControlKind::Static, "E\nn\na\nb\nl\ne", {246, 7, 8, 49}, 0, 0, 0},
    {-1, "", ControlKind::Static, "each\nroll", {300, 7, 8, 49}, 0, 0, 0},
    {40, "", ControlKind::Edit, "", {400, 300, 8, 8}, 0, 0, 0},
    {41, "", ControlKind::Edit, "", {3, 100, 20, 10}, 0, 0, 0},
    {-1, "", ControlKind::Static, "\xc3\xa9\nt\n\xc3\xa9", {310, 7, 8, 49}, 0, 0, 0},
};
// The check box at x 233 lies in no frame, but its middle is level with two: the first ends at x
// 231, a gap of 2, and " Size: " ends at 146, a gap of 87, so the nearer one names it. The edit at
// y 300 is below every frame and stays nameless.
constexpr DialogTemplate kNamed{1, {0, 0, 420, 320}, 0, "Tahoma", 8, "Names", kNamedRows};

TEST(AccessibleNameOf, CaptionElseTheWordsOfTheFrame) {
  // One name for each row of kNamedRows, in the same order, so a new row needs its entry here.
  const std::string names[] = {"Multiply die size:",
                               "Multiply die size",
                               "Multiply die size",
                               "Results",
                               " Size: ",
                               "100",
                               "Roll 'em",
                               "Enable",
                               "each roll",
                               "",
                               "Size",
                               "\xc3\xa9t\xc3\xa9"};  // one character a line, in two bytes too
  for (size_t i = 0; i < std::size(kNamedRows); ++i)
    EXPECT_EQ(AccessibleNameOf(kNamed, i), names[i]) << "row " << i;
  // Skips the button's own caption, which AccessibleNameOf returns for the same row.
  EXPECT_EQ(FrameNameOf(kNamed, 5), "Size");  // the frame of the value button "100"
}

}  // namespace
}  // namespace tk
