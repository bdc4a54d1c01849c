#include "toolkit/qt/announcer.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

namespace {

// The window's notification carries the last text told, one object however often it tells.
TEST(Announcer, TheWindowsNotificationCarriesTheLastTextTold) {
  QWidget window;
  EXPECT_EQ(tk::qt::LastAnnouncementOf(&window), QString());
  tk::qt::AnnounceIn(&window, QStringLiteral("Total = 7, Average = 3.5000"));
  tk::qt::AnnounceIn(&window, QStringLiteral("Total = 2, Average = 2.0000"));
  EXPECT_EQ(tk::qt::LastAnnouncementOf(&window), QStringLiteral("Total = 2, Average = 2.0000"));
  const QList<QObject*> told = window.findChildren<QObject*>(QStringLiteral("tk-announcer"));
  ASSERT_EQ(told.size(), 1);
  QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(told[0]);
  ASSERT_NE(notification, nullptr);
  EXPECT_EQ(notification->role(), QAccessible::Notification);
  EXPECT_EQ(notification->text(QAccessible::Name), QStringLiteral("Total = 2, Average = 2.0000"));
  EXPECT_FALSE(notification->state().invisible);
  EXPECT_EQ(notification->parent(), QAccessible::queryAccessibleInterface(&window));
  QWidget other;  // another window has a notification of its own
  EXPECT_EQ(tk::qt::LastAnnouncementOf(&other), QString());
}

}  // namespace
