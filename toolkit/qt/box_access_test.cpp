#include "toolkit/qt/box_access.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QPlainTextEdit>

namespace {

// A read-only box as the window layer builds one: the parameters line shows all its text, the
// results scroll.
class ToolsBox : public ::testing::Test {
 protected:
  void SetUp() override {
    tk::qt::OfferBoxAccess();
    box_.setReadOnly(true);
    box_.setPlainText(QStringLiteral("roll 1  6-sided dice\n+0/die +0/roll"));
    box_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  QAccessibleInterface* Access() { return QAccessible::queryAccessibleInterface(&box_); }
  QPlainTextEdit box_;
};

// A read-only box offers no editable text: no tool can be told a write went in. It is a
// read-only, multi-line, focusable text as before.
TEST_F(ToolsBox, OffersNoEditableTextAndTakesNoValue) {
  QAccessibleInterface* access = Access();
  EXPECT_EQ(access->role(), QAccessible::EditableText);
  EXPECT_EQ(access->editableTextInterface(), nullptr);
  const QAccessible::State state = access->state();
  EXPECT_TRUE(state.readOnly);
  EXPECT_FALSE(state.editable);
  EXPECT_TRUE(state.multiLine);
  EXPECT_TRUE(state.focusable);
  access->setText(QAccessible::Value, QStringLiteral("300"));
  EXPECT_EQ(box_.toPlainText(), QStringLiteral("roll 1  6-sided dice\n+0/die +0/roll"));
}

// A box that shows all its text is one line, its break read as a space; the text is one run
// over it; a word is a word.
TEST_F(ToolsBox, ABoxThatShowsAllIsReadAsOneLineInOneRun) {
  QAccessibleTextInterface* text = Access()->textInterface();
  ASSERT_NE(text, nullptr);
  const QString line = QStringLiteral("roll 1  6-sided dice +0/die +0/roll");
  EXPECT_EQ(text->characterCount(), 35);
  EXPECT_EQ(text->text(0, 35), line);
  EXPECT_EQ(Access()->text(QAccessible::Value), line);
  for (int offset : {0, 20, 21, 34, 35}) {
    int start = -2, end = -2;
    EXPECT_EQ(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), line) << offset;
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 35);
    text->attributes(offset, &start, &end);
    EXPECT_EQ(start, 0) << offset;
    EXPECT_EQ(end, 35) << offset;
  }
  int start = -2, end = -2;
  EXPECT_EQ(text->textAtOffset(22, QAccessible::WordBoundary, &start, &end), QStringLiteral("0"));
  EXPECT_EQ(text->textAtOffset(9, QAccessible::CharBoundary, &start, &end), QStringLiteral("-"));
  EXPECT_EQ(start, 9);
  EXPECT_EQ(end, 10);
}

// The results scroll: each line is read whole, the text keeps its breaks, one run covers all.
TEST_F(ToolsBox, AScrollingBoxKeepsItsLines) {
  box_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box_.setPlainText(QStringLiteral("Roll 1: 3\nRoll 2: 5\nTotal = 8"));
  QAccessibleTextInterface* text = Access()->textInterface();
  EXPECT_EQ(text->text(0, 29), QStringLiteral("Roll 1: 3\nRoll 2: 5\nTotal = 8"));
  int start = -2, end = -2;
  EXPECT_EQ(text->textAtOffset(12, QAccessible::LineBoundary, &start, &end),
            QStringLiteral("Roll 2: 5\n"));
  EXPECT_EQ(start, 10);
  EXPECT_EQ(end, 20);
  EXPECT_EQ(text->textAtOffset(25, QAccessible::LineBoundary, &start, &end),
            QStringLiteral("Total = 8"));
  text->attributes(28, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 29);
}

// The caret and the selection follow the box's own, both ways.
TEST_F(ToolsBox, CaretAndSelectionAreTheBoxs) {
  QAccessibleTextInterface* text = Access()->textInterface();
  text->setCursorPosition(21);
  EXPECT_EQ(box_.textCursor().position(), 21);
  EXPECT_EQ(text->selectionCount(), 0);
  text->setSelection(0, 21, 27);
  EXPECT_EQ(box_.textCursor().selectedText(), QStringLiteral("+0/die"));
  int start = -2, end = -2;
  text->selection(0, &start, &end);
  EXPECT_EQ(start, 21);
  EXPECT_EQ(end, 27);
  text->removeSelection(0);
  EXPECT_EQ(text->selectionCount(), 0);
}

// A writable box keeps Qt's own interface, with its editable text.
TEST(WritableBox, KeepsQtsOwnEditableText) {
  tk::qt::OfferBoxAccess();
  QPlainTextEdit box;
  EXPECT_NE(QAccessible::queryAccessibleInterface(&box)->editableTextInterface(), nullptr);
}

}  // namespace
