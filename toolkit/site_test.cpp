#include "toolkit/site.h"

#include <gtest/gtest.h>

#include "toolkit/cwinapp.h"
#include "toolkit/memory/memory_window.h"

namespace tk {
namespace {

// Notes which platform was current while it started, and starts or declines to.
class StartingApp : public CWinApp {
 public:
  explicit StartingApp(BOOL starts) : starts_(starts) {}
  BOOL InitInstance() override {
    seen = CurrentPlatform();
    return starts_;
  }
  Platform* seen = nullptr;

 private:
  BOOL starts_;
};

// The entry every realisation shares: the platform is current while the program starts, the
// loop runs only after a start that goes on, and the platform before is current again after.
TEST(RunOn, StartsTheProgramOnThePlatformAndRunsTheLoopOnlyWhenItGoesOn) {
  memory::MemoryPlatform before, platform;
  for (const BOOL starts : {TRUE, FALSE}) {
    SetCurrentPlatform(&before);
    StartingApp app(starts);
    int loops = 0;
    const int status = RunOn(platform, app, [&] {
      ++loops;
      EXPECT_EQ(CurrentPlatform(), &platform) << "the loop runs on the platform";
      return 3;
    });
    EXPECT_EQ(app.seen, &platform);
    EXPECT_EQ(status, starts ? 3 : 0);
    EXPECT_EQ(loops, starts ? 1 : 0);
    EXPECT_EQ(CurrentPlatform(), &before);
  }
  SetCurrentPlatform(nullptr);
}

}  // namespace
}  // namespace tk
