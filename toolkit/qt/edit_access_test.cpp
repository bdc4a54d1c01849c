#include "toolkit/qt/edit_access.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <vector>

namespace {

struct Heard {
  QString text;
  bool from_tool;
};

// A line edit with its interface, recording each change and whether a tool made it.
class ToolsEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    tk::qt::OfferEditAccess();
    edit_.setText(QStringLiteral("250"));
    QObject::connect(&edit_, &QLineEdit::textChanged, &edit_, [this](const QString& text) {
      heard_.push_back({text, tk::qt::ChangedByAssistiveTool(&edit_)});
    });
    access_ = QAccessible::queryAccessibleInterface(&edit_);
  }
  QLineEdit edit_;
  QAccessibleInterface* access_ = nullptr;
  std::vector<Heard> heard_;
};

// The whole text is one run: a screen reader that builds the line from runs reads "250".
TEST_F(ToolsEdit, TheWholeTextIsOneRun) {
  QAccessibleTextInterface* text = access_->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(access_->role(), QAccessible::EditableText);
  EXPECT_EQ(text->characterCount(), 3);
  for (int offset : {0, 1, 2, 3}) {
    int start = -2, end = -2;
    EXPECT_EQ(text->attributes(offset, &start, &end), QString());
    EXPECT_EQ(start, 0) << offset;
    EXPECT_EQ(end, 3) << offset;
  }
  int start = -2, end = -2;
  text->attributes(9, &start, &end);
  EXPECT_EQ(start, -1);
  EXPECT_EQ(end, -1);
  EXPECT_EQ(text->text(1, 3), QStringLiteral("50"));
  EXPECT_EQ(text->text(-4, 99), QStringLiteral("250"));
}

// Each editable-text call leaves what typing the same would, as one change a tool made; a
// change of the program's own is not a tool's.
TEST_F(ToolsEdit, EditsGoInAsOneChangeEachMarkedAsTheTools) {
  QAccessibleEditableTextInterface* editable = access_->editableTextInterface();
  ASSERT_NE(editable, nullptr);
  editable->insertText(99, QStringLiteral("7"));      // past the end: at the end
  editable->deleteText(0, 1);                         // "507"
  editable->replaceText(1, 3, QStringLiteral("12"));  // "512"
  access_->setText(QAccessible::Value, QStringLiteral("300"));
  edit_.setText(QStringLiteral("4"));
  const std::vector<std::pair<QString, bool>> expected = {
      {"2507", true}, {"507", true}, {"512", true}, {"300", true}, {"4", false}};
  ASSERT_EQ(heard_.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(heard_[i].text, expected[i].first) << i;
    EXPECT_EQ(heard_[i].from_tool, expected[i].second) << i;
  }
  EXPECT_FALSE(tk::qt::ChangedByAssistiveTool(&edit_));
}

// A read-only edit offers no editable text, and a tool's value does not go in.
TEST_F(ToolsEdit, AReadOnlyEditTakesNothingFromATool) {
  edit_.setReadOnly(true);
  EXPECT_EQ(access_->editableTextInterface(), nullptr);
  EXPECT_TRUE(access_->state().readOnly);
  EXPECT_FALSE(access_->state().editable);
  access_->setText(QAccessible::Value, QStringLiteral("300"));
  EXPECT_EQ(edit_.text(), QStringLiteral("250"));
  EXPECT_TRUE(heard_.empty());
}

}  // namespace
