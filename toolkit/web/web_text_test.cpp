/*
 * Checks the edit rule against a table of texts, for number edits and plain ones.
 */
#include "toolkit/web/web_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tk::web {
namespace {

TEST(WebText, WhatAnEditAccepts) {
  struct Case {
    std::string text;
    bool digits_only;
    bool accepted;
  };
  // The long texts sit on both sides of the limit: 32767 characters pass, 32768 fail even when all
  // are digits.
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
