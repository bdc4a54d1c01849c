#include "toolkit/qt/dialog_access.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QButtonGroup>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

#include "toolkit/qt/announcer.h"
#include "toolkit/qt/group_access.h"

namespace {

// A dialog as pipdesk's: buttons, two named groups, one unnamed, and a notification told.
class ToolsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    tk::qt::OfferDialogAccess();
    for (const char* text : {"2", "3", "1"})
      buttons_.push_back(new QPushButton(QString::fromLatin1(text), &dialog_));
    sizes_ = new QButtonGroup(&dialog_);
    sizes_->addButton(buttons_[0]);
    sizes_->addButton(buttons_[1]);
    unnamed_ = new QButtonGroup(&dialog_);
    counts_ = new QButtonGroup(&dialog_);
    counts_->addButton(buttons_[2]);
    tk::qt::NameGroup(sizes_, QStringLiteral("Size of Die"));
    tk::qt::NameGroup(counts_, QStringLiteral("Number of Dice"));
    tk::qt::AnnounceIn(&dialog_, QStringLiteral("Total = 7, Average = 3.5000"));
    access_ = QAccessible::queryAccessibleInterface(&dialog_);
  }
  // Role and name of each child the dialog lists, in its order.
  std::vector<std::pair<QAccessible::Role, QString>> Children() const {
    std::vector<std::pair<QAccessible::Role, QString>> seen;
    for (int i = 0; i < access_->childCount(); ++i)
      seen.emplace_back(access_->child(i)->role(), access_->child(i)->text(QAccessible::Name));
    return seen;
  }
  QDialog dialog_;
  std::vector<QPushButton*> buttons_;
  QButtonGroup* sizes_ = nullptr;
  QButtonGroup* unnamed_ = nullptr;
  QButtonGroup* counts_ = nullptr;
  QAccessibleInterface* access_ = nullptr;
};

// A walk down from the dialog meets its widgets, then the named groups and the notification;
// each child names the dialog as its parent, at the place the dialog lists it.
TEST_F(ToolsDialog, ListsItsGroupsAndNotificationAfterItsWidgets) {
  ASSERT_NE(access_, nullptr);
  EXPECT_EQ(access_->role(), QAccessible::Dialog);
  const std::vector<std::pair<QAccessible::Role, QString>> expected = {
      {QAccessible::Button, "2"},
      {QAccessible::Button, "3"},
      {QAccessible::Button, "1"},
      {QAccessible::Grouping, "Size of Die"},
      {QAccessible::Grouping, "Number of Dice"},
      {QAccessible::Notification, "Total = 7, Average = 3.5000"},
  };
  EXPECT_EQ(Children(), expected);
  for (int i = 0; i < access_->childCount(); ++i) {
    QAccessibleInterface* child = access_->child(i);
    EXPECT_EQ(child->parent(), access_) << i;
    EXPECT_EQ(access_->indexOfChild(child), i) << i;
  }
  EXPECT_EQ(access_->child(6), nullptr);
  EXPECT_EQ(access_->child(-1), nullptr);
  EXPECT_EQ(access_->indexOfChild(QAccessible::queryAccessibleInterface(unnamed_)), -1);
}

// A group that goes leaves the list, and one named later joins it at the end.
TEST_F(ToolsDialog, TheListFollowsTheGroupsAsTheyComeAndGo) {
  delete sizes_;
  auto* adds = new QButtonGroup(&dialog_);
  adds->addButton(new QPushButton(QStringLiteral("+1"), &dialog_));
  tk::qt::NameGroup(adds, QStringLiteral("Add to each Die"));
  tk::qt::NameGroup(counts_, QStringLiteral("Number of Dice"));  // named again: listed once
  const std::vector<std::pair<QAccessible::Role, QString>> expected = {
      {QAccessible::Button, "2"},
      {QAccessible::Button, "3"},
      {QAccessible::Button, "1"},
      {QAccessible::Button, "+1"},
      {QAccessible::Grouping, "Number of Dice"},
      {QAccessible::Notification, "Total = 7, Average = 3.5000"},
      {QAccessible::Grouping, "Add to each Die"},
  };
  EXPECT_EQ(Children(), expected);
  QAccessibleInterface* added = tk::qt::GroupInterfaceOf(buttons_[2]);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(access_->indexOfChild(added), 4);
}

// A dialog class of Qt's own keeps Qt's interface.
TEST(DialogAccess, AMessageBoxKeepsQtsInterface) {
  tk::qt::OfferDialogAccess();
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Oh Oh"), QStringLiteral("Line one"));
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&box);
  ASSERT_NE(access, nullptr);
  EXPECT_EQ(access->role(), QAccessible::AlertMessage);
}

}  // namespace
