#include "toolkit/qt/qt_text.h"

#include <gtest/gtest.h>

namespace tk::qt {
namespace {

constexpr const char* kDefaultParams = "roll 1  6-sided dice \r\r\n     +0/die      +0/roll ";

TEST(PanelText, LineBreaksShowAsLineFeedsAndReadBackUnchanged) {
  EXPECT_EQ(PanelToWidget(kDefaultParams),
            QStringLiteral("roll 1  6-sided dice \n     +0/die      +0/roll "));
  EXPECT_EQ(WidgetToPanel(PanelToWidget(kDefaultParams)), kDefaultParams);

  // Two breaks in a row, a break at either end and an empty text.
  for (const char* text : {"  4\r\r\n\r\r\nTotal =          4", "\r\r\nx\r\r\n", ""})
    EXPECT_EQ(WidgetToPanel(PanelToWidget(text)), text) << text;
  EXPECT_EQ(PanelToWidget("a\r\r\n\r\r\nb"), QStringLiteral("a\n\nb"));
}

}  // namespace
}  // namespace tk::qt
