/*
 * Checks the contrast formula against known ratios, then the rule that picks a chosen button's
 * face and caption. The second table bounds the face's contrast from both sides, so a highlight
 * that is moved too little or too far fails.
 */
#include "toolkit/chosen_colors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace tk {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

std::string Hex(Rgb c) {
  // Holds "#", six hex digits and the terminating null.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

TEST(ChosenColorsOf, ContrastRatioIsTheWcagOne) {
  const struct {
    Rgb a, b;
    double ratio;
  } cases[] = {
      {kBlack, kWhite, 21.0},
      {kWhite, kWhite, 1.0},
      {{0x76, 0x76, 0x76}, kWhite, 4.54},
      {{0x77, 0x77, 0x77}, kWhite, 4.48},
      {kWhite, {0x00, 0x00, 0xff}, 8.59},
  };
  for (const auto& c : cases) {
    // The table rounds ratios to two decimals, hence the tolerance. Black on white is (1 + 0.05) /
    // (0 + 0.05) = 21.
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << Hex(c.a);
    EXPECT_DOUBLE_EQ(ContrastRatio(c.a, c.b), ContrastRatio(c.b, c.a));
  }
}

TEST(ChosenColorsOf, KeepsAHighlightThatStandsOutAndMovesOneThatDoesNot) {
  const struct {
    Rgb button, highlight, highlighted_text;
    bool face_is_highlight;
    double at_most;  // the face's contrast: moved no further than it must
  } cases[] = {
      {kWhite, {0x00, 0x00, 0x80}, kWhite, true, 21},                // classic navy on white
      {{0x35, 0x35, 0x35}, {0x2a, 0x82, 0xda}, kWhite, false, 4.6},  // too close
      {{0xef, 0xef, 0xef}, {0xef, 0xef, 0xef}, kBlack, false, 4.6},  // the same
      {{0xf0, 0xf0, 0xf0}, {0x99, 0xc9, 0xef}, kBlack, false, 4.6},  // light blue, 1.5:1
      {kBlack, {0x1a, 0xeb, 0xff}, kBlack, true, 21},
      {kBlack, kBlack, kBlack, false, 21},
  };
  for (const auto& c : cases) {
    const ChosenColors chosen = ChosenColorsOf(c.button, c.highlight, c.highlighted_text);
    const std::string what = Hex(c.button) + " / " + Hex(c.highlight);
    EXPECT_EQ(chosen.face == c.highlight, c.face_is_highlight) << what;
    // For black on black, step 8 gives grey 102 at about 3.7:1 and step 9 gives grey 115 at about
    // 4.4:1, where the loop stops.
    EXPECT_GE(ContrastRatio(chosen.face, c.button), 4.0) << what;
    EXPECT_LE(ContrastRatio(chosen.face, c.button), c.at_most) << what;
    // On that grey 115 the black caption also reaches only about 4.4:1, so it is swapped for white
    // at about 4.7:1.
    EXPECT_GE(ContrastRatio(chosen.caption, chosen.face), 4.5) << what;
  }
}

}  // namespace
}  // namespace tk
