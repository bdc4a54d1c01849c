#include "toolkit/line_breaks.h"

#include <gtest/gtest.h>

#include <string>

namespace tk {
namespace {

TEST(LineBreaks, ThereAndBack) {
  const std::string panel = "Roll 1: 3\r\r\nRoll 2: 5\r\r\n";
  EXPECT_EQ(PanelToShown(panel), "Roll 1: 3\nRoll 2: 5\n");
  EXPECT_EQ(ShownToPanel(PanelToShown(panel)), panel);
  EXPECT_EQ(PanelToShown("a\r\nb\rc"), "a\r\nb\rc");  // only the panel's own break is turned
  EXPECT_EQ(ShownToPanel(""), "");
}

// Breaks side by side, at either end, after a stray "\r", and none at all.
TEST(LineBreaks, EveryPlaceABreakCanStand) {
  const struct {
    const char* panel;
    const char* shown;
  } cases[] = {
      {"", ""},
      {"no break", "no break"},
      {"\r\r\n", "\n"},
      {"\r\r\n\r\r\nTotal", "\n\nTotal"},
      {"\r\r\r\n", "\r\n"},
      {"  1,   2\r\r\n  3\r\r", "  1,   2\n  3\r\r"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PanelToShown(c.panel), c.shown) << c.panel;
  }
}

}  // namespace
}  // namespace tk
