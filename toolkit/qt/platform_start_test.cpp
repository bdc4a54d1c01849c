// What Qt says while a platform is opened is held back and handed on; the fatal case ends the
// process, which app/pipdesk_no_display_test.sh shows on the real program.
#include "toolkit/qt/platform_start.h"

#include <gtest/gtest.h>

#include <QString>

namespace tk::qt {
namespace {

// With no display named, the reason is settled whatever was said. With one named, only a message
// containing "could not connect to display" gives "no display"; the Wayland failure lacks those
// words and falls to the general reason.
TEST(NoWindowReason, NoDisplayWhenNoneIsNamedOrTheServerIsNotReached) {
  const std::string unreached = "could not connect to display :9999";
  const std::string no_plugin =
      "This application failed to start because no Qt platform plugin could be initialized.";
  const struct {
    std::vector<std::string> messages;
    bool display_named;
    const char* reason;
  } cases[] = {
      {{no_plugin}, false, "no display"},
      {{unreached, no_plugin}, true, "no display"},
      {{"Failed to create wl_display", no_plugin}, true, "no window system could be started"},
      {{}, true, "no window system could be started"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NoWindowReason(c.messages, c.display_named), c.reason) << c.messages.size();
}

// A Qt message handler is a plain function that can capture nothing, so Record finds the test's
// list through this pointer.
std::vector<std::pair<QtMsgType, QString>>* g_seen = nullptr;

void Record(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (g_seen) g_seen->emplace_back(type, text);
}

TEST(PlatformStartGuard, HandsWhatWasSaidOnInOrderWhenItEnds) {
  std::vector<std::pair<QtMsgType, QString>> seen;
  g_seen = &seen;
  // Installed before the guard, which saves it as the handler to restore and to hand the held
  // messages to.
  const QtMessageHandler before = qInstallMessageHandler(Record);
  {
    PlatformStartGuard guard("/usr/games/pipdesk");
    qWarning("first");
    qInfo("second");
    EXPECT_TRUE(seen.empty());
  }
  qWarning("after");
  // Record is taken out before `seen` goes out of scope, as g_seen points at that local.
  qInstallMessageHandler(before);
  g_seen = nullptr;
  const std::vector<std::pair<QtMsgType, QString>> expected = {
      {QtWarningMsg, "first"}, {QtInfoMsg, "second"}, {QtWarningMsg, "after"}};
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace tk::qt
