#include "toolkit/qt/group_access.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QButtonGroup>
#include <QPushButton>
#include <QWidget>

namespace {

// A named group is a grouping of that name that labels each of its buttons; an unnamed one
// has no interface of ours, and a button outside any group none at all.
TEST(GroupAccess, ANamedGroupIsAGroupingThatLabelsItsButtons) {
  QWidget window;
  QPushButton two(QStringLiteral("2"), &window), three(QStringLiteral("3"), &window);
  QPushButton alone(QStringLiteral("x"), &window);
  QButtonGroup named(&window), unnamed(&window);
  named.addButton(&two);
  named.addButton(&three);
  QPushButton other(QStringLiteral("1"), &window);
  unnamed.addButton(&other);
  tk::qt::NameGroup(&named, QStringLiteral("Size of Die"));

  QAccessibleInterface* group = tk::qt::GroupInterfaceOf(&three);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group, tk::qt::GroupInterfaceOf(&two));
  EXPECT_EQ(group->role(), QAccessible::Grouping);
  EXPECT_EQ(group->text(QAccessible::Name), QStringLiteral("Size of Die"));
  EXPECT_EQ(group->parent(), QAccessible::queryAccessibleInterface(&window));
  const auto members = group->relations(QAccessible::Labelled);
  ASSERT_EQ(members.size(), 2);
  EXPECT_EQ(members[0].first, QAccessible::queryAccessibleInterface(&two));
  EXPECT_EQ(members[1].first, QAccessible::queryAccessibleInterface(&three));
  EXPECT_TRUE(group->relations(QAccessible::Controller).isEmpty());
  EXPECT_EQ(tk::qt::GroupInterfaceOf(&other), nullptr);
  EXPECT_EQ(tk::qt::GroupInterfaceOf(&alone), nullptr);

  // Hidden with its buttons, as a column is when its Enable box is cleared.
  window.show();
  EXPECT_FALSE(group->state().invisible);
  two.hide();
  three.hide();
  EXPECT_TRUE(group->state().invisible);
}

}  // namespace
