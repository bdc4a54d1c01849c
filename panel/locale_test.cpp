// The panel's texts under the locale that the environment names, which pipdesk's Qt start-up
// puts into effect for the whole process: under LC_ALL=de_DE.UTF-8 printf writes "10,9000",
// while the results box still reads "10.9000".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/panel_test_util.h"
#include "panel/params_line.h"
#include "panel/results_text.h"
#include "text/locale_test_util.h"

namespace {

// Every test of this binary runs under the environment's locale, as pipdesk does.
class EnvironmentLocale : public ::testing::Environment {
 public:
  void SetUp() override { locale_test::UseTheEnvironmentsLocale(); }
};

[[maybe_unused]] ::testing::Environment* const kEnvironmentLocale =
    ::testing::AddGlobalTestEnvironment(new EnvironmentLocale);

TEST(PanelTexts, ReadTheSameInEveryLocale) {
  locale_test::ExpectTheAskedDecimalPoint();
  const std::vector<int64_t> tenths = {10, 11, 12, 10, 11, 11, 11, 11, 11, 11};
  EXPECT_EQ(panel_test::ResultsTextOf(tenths, -3),
            " 10,  11,  12,  10,  11,  11\r\r\n 11,  11,  11,  11\r\r\n\r\r\n"
            "Total =        106\r\r\nAverage =   10.9000");
  std::vector<int64_t> halves(32, 4);
  for (int i = 0; i < 13; ++i) halves[static_cast<size_t>(i)] = 3;  // 115 / 32 = 3.59375
  EXPECT_TRUE(panel_test::ResultsTextOf(halves, 0).ends_with("\r\r\nAverage =    3.5938"));
  EXPECT_EQ(panel::ParamsLine(750, 25000, {3, true}, {0, true}),
            "roll 750  25000-sided dice \r\r\n      -3/die      -0/roll ");
}

}  // namespace
