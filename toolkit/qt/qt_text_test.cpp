#include "toolkit/qt/qt_text.h"

#include <gtest/gtest.h>

#include "dialog/resource.h"
#include "dialog/roll_template.h"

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

TEST(WithoutMnemonic, DropsSingleMarksAndKeepsDoubledOnes) {
  const std::pair<const char*, const char*> cases[] = {
      {"&Roll 'em", "Roll 'em"},           {"E&xit", "Exit"},         {"&Clear", "Clear"},
      {"Salt && Pepper", "Salt & Pepper"}, {"trailing&", "trailing"}, {"", ""},
  };
  for (const auto& [caption, plain] : cases)
    EXPECT_EQ(WithoutMnemonic(caption), QString::fromUtf8(plain)) << caption;
}

TEST(AccessibleNameOf, CaptionOrTheWordsOfTheFrame) {
  const DialogTemplate& tmpl = dlg::kRollDialog;
  auto name_of = [&](int id) {
    return AccessibleNameOf(tmpl, static_cast<size_t>(IndexOfId(tmpl, id)));
  };
  const std::pair<int, const char*> cases[] = {
      {dlg::IDC_ROLL, "Roll 'em"},
      {dlg::IDCANCEL, "Exit"},
      {dlg::IDC_CLEAR, "Clear"},
      {dlg::IDC_SIZE_FIRST + 11, "100"},
      {dlg::IDC_DIE_MINUS, "-"},
      {dlg::IDC_SIZE_COL_ON, "Enable"},
      {dlg::IDC_SIZE_FRAME, "Size:"},
      {dlg::IDC_ROLL_ADD_CAPTION, "each roll"},
      // Controls without a caption take the words of their frame.
      {dlg::IDC_SIZE_MULT, "Multiply die size"},
      {dlg::IDC_COUNT_MULT, "Multiply number of dice"},
      {dlg::IDC_PARAMS, "Your Parameters"},
      {dlg::IDC_RESULTS, "Results"},
      // The check boxes stand just right of their frames.
      {dlg::IDC_SIZE_MULT_ON, "Multiply die size"},
      {dlg::IDC_COUNT_MULT_ON, "Multiply number of dice"},
  };
  for (const auto& [id, name] : cases) EXPECT_EQ(name_of(id), QString::fromUtf8(name)) << id;

  // The caption written downwards reads as one word.
  EXPECT_EQ(AccessibleNameOf(tmpl, tmpl.controls.size() - 1), QStringLiteral("Enable"));
}

TEST(AccessibleNameOf, EveryControlOfThePanelHasOne) {
  const DialogTemplate& tmpl = dlg::kRollDialog;
  for (size_t i = 0; i < tmpl.controls.size(); ++i)
    EXPECT_FALSE(AccessibleNameOf(tmpl, i).isEmpty()) << "template row " << i;
}

}  // namespace
}  // namespace tk::qt
