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

}  // namespace
}  // namespace tk
