#include "engine/system_time.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/engine.h"

namespace {

int64_t MillisSince1970() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The millisecond field is that of the machine's UTC clock: read between two readings of the
// standard library's clock that fall into the same second, it lies between their fields.
TEST(SystemTimeMillis, IsTheMillisecondOfTheUtcClock) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int64_t before = MillisSince1970();
    const uint16_t millis = dice::SystemTimeMillis();
    const int64_t after = MillisSince1970();
    if (before / 1000 != after / 1000) continue;
    EXPECT_GE(millis, before % 1000);
    EXPECT_LE(millis, after % 1000);
    return;
  }
  FAIL() << "no two clock readings in the same second";
}

// The seed's two readings put together tell the milliseconds since 1970; they are separate
// calls, so they may straddle a second boundary.
TEST(SystemTimeSources, MillisAndSecondsTellTheTimeSince1970) {
  const dice::TimeSources real = dice::SystemTimeSources();
  const int64_t before = MillisSince1970();
  const uint16_t millis = real.system_millis();
  const int64_t seconds = real.calendar_seconds();
  const int64_t after = MillisSince1970();
  EXPECT_LE(millis, 999);
  EXPECT_GE(seconds * 1000 + millis, before - 1000);
  EXPECT_LE(seconds * 1000 + millis, after + 1000);
}

}  // namespace
