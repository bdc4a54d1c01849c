#include "engine/engine.h"

#include <time.h>

#include <chrono>

#include "engine/system_time.h"

namespace dice {
namespace {

uint32_t g_state = 1;

using Steady = std::chrono::steady_clock;

// The start of the millisecond in which the program started, read during static
// initialisation: clock() counts whole milliseconds from there and ticks in step with the
// machine's own millisecond grid, so the seed's one-tick wait lasts what remains of the
// current millisecond instead of a whole one.
Steady::time_point StartOfThisMillisecond() {
  return std::chrono::floor<std::chrono::milliseconds>(Steady::now());
}
const Steady::time_point g_start = StartOfThisMillisecond();

int32_t SteadyMillisSinceStart() {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - g_start);
  return static_cast<int32_t>(static_cast<uint32_t>(ms.count()));
}

int64_t CalendarSeconds() {
  return static_cast<int64_t>(::time(nullptr));
}

TimeSources g_sources = {SteadyMillisSinceStart, SystemTimeMillis, CalendarSeconds};

}  // namespace

void srand(uint32_t seed) {
  g_state = seed;
}

int rand() {
  g_state = g_state * 0x343FDu + 0x269EC3u;
  return static_cast<int>((g_state >> 16) & 0x7FFFu);
}

uint32_t GeneratorState() {
  return g_state;
}

int32_t clock() {
  return g_sources.clock_ms();
}

// Kept out of line so profiles can tell the seed's spin apart from the rest of a run.
[[gnu::noinline]] void WaitTicks(int ticks) {
  const int32_t start = clock();
  const auto target =
      static_cast<int32_t>(static_cast<uint32_t>(start) + static_cast<uint32_t>(ticks));
  while (clock() < target) {
  }
}

int32_t MakeSeed() {
  WaitTicks(1);
  const uint32_t millis = g_sources.system_millis();
  const auto seconds = static_cast<uint32_t>(g_sources.calendar_seconds());
  return static_cast<int32_t>(seconds * 1000u + millis + 1u);
}

int RollDie(int sides) {
  const int v = rand();
  if (sides == 0) return 1;
  return v % sides + 1;
}

TimeSources SystemTimeSources() {
  return {SteadyMillisSinceStart, SystemTimeMillis, CalendarSeconds};
}

TimeSources SetTimeSources(TimeSources sources) {
  TimeSources old = g_sources;
  g_sources = sources;
  return old;
}

}  // namespace dice
