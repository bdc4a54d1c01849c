// Test helper for runs under a chosen locale. pipdesk's Qt start-up sets the C library's locale
// from the environment, as setlocale(LC_ALL, "") does; a test binary without Qt does the same
// through UseTheEnvironmentsLocale. A run given PIP_TEST_DECIMAL_POINT ("," together with
// LC_ALL=de_DE.UTF-8) checks that the locale really took effect, so that a locale that is not
// installed cannot let the run pass unnoticed.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace locale_test {

// Sets the process locale from the environment (LC_ALL, LC_NUMERIC, LANG), as Qt does.
inline void UseTheEnvironmentsLocale() {
  std::setlocale(LC_ALL, "");
}

// Fails unless the decimal mark in effect is the one PIP_TEST_DECIMAL_POINT names; checks
// nothing when that variable is unset.
inline void ExpectTheAskedDecimalPoint() {
  const char* asked = std::getenv("PIP_TEST_DECIMAL_POINT");
  if (asked == nullptr) return;
  const char* all = std::getenv("LC_ALL");
  EXPECT_STREQ(std::localeconv()->decimal_point, asked)
      << "the locale LC_ALL=" << (all != nullptr ? all : "(unset)") << " is not in effect";
}

}  // namespace locale_test
