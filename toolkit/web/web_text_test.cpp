#include "toolkit/web/web_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tk::web {
namespace {

TEST(WebUnits, MeasuredFontAndTemplateRectangles) {
  EXPECT_EQ(BaseUnitsFrom(338.4, 13.2), (BaseUnits{7, 13}));
  EXPECT_EQ(BaseUnitsFrom(338.0, 12.5), (BaseUnits{7, 13}));  // halves round up
  EXPECT_EQ(BaseUnitsFrom(311.9, 12.4), (BaseUnits{6, 12}));
  struct Case {
    DlgRect dlu;
    BaseUnits base;
    PixelRect px;
  };
  const Case cases[] = {
      {{3, 18, 31, 15}, {7, 13}, {5, 29, 54, 24}},
      {{0, 0, 254, 210}, {6, 13}, {0, 0, 381, 341}},
      {{1, 1, 1, 1}, {6, 12}, {1, 1, 1, 1}},  // 1.5 truncates to 1
      {{0, 0, 0, 0}, {7, 13}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(ToPixels(c.dlu, c.base), c.px) << c.dlu.x << "," << c.dlu.y;
}

TEST(WebText, MnemonicsAndCaptions) {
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
      {"12", "12", 0},
      {"end&", "end", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithoutMnemonic(c.caption), c.plain) << c.caption;
    EXPECT_EQ(MnemonicOf(c.caption), c.mnemonic) << c.caption;
  }
}

// A frame with a value button and an edit inside, a check box just right of the frame, a
// captioned push button and a caption written downwards one letter a line.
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
};
constexpr DialogTemplate kNamed{1, {0, 0, 420, 320}, 0, "Tahoma", 8, "Names", kNamedRows};

TEST(WebText, NamesAsAssistiveToolsReadThem) {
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
                               "Size"};
  for (size_t i = 0; i < std::size(kNamedRows); ++i)
    EXPECT_EQ(AccessibleNameOf(kNamed, i), names[i]) << "row " << i;
  EXPECT_EQ(FrameNameOf(kNamed, 5), "Size");  // the frame of the value button "100"
}

TEST(WebText, LineBreaksThereAndBack) {
  const std::string panel = "Roll 1: 3\r\r\nRoll 2: 5\r\r\n";
  EXPECT_EQ(PanelToShown(panel), "Roll 1: 3\nRoll 2: 5\n");
  EXPECT_EQ(ShownToPanel(PanelToShown(panel)), panel);
  EXPECT_EQ(PanelToShown("a\r\nb\rc"), "a\r\nb\rc");  // only the panel's own break is turned
  EXPECT_EQ(ShownToPanel(""), "");
}

TEST(WebText, WhatAnEditAccepts) {
  struct Case {
    std::string text;
    bool digits_only;
    bool accepted;
  };
  const Case cases[] = {
      {"", true, true},
      {"250", true, true},
      {"25a", true, false},
      {"-1", true, false},
      {" 7", true, false},
      {"any text", false, true},
      {std::string(kEditHolds, '7'), true, true},
      {std::string(kEditHolds + 1, '7'), true, false},  // cut short it would lose a digit
      {std::string(kEditHolds + 1, 'x'), false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EditAccepts(c.text, c.digits_only), c.accepted) << c.text.substr(0, 12);
}

}  // namespace
}  // namespace tk::web
