// The dice engine: the one generator both programs draw from, its seed and its clock.
#pragma once

#include <cstdint>

namespace dice {

// Sets the generator state; the next rand() steps from it. srand(0) makes the next rand() 38.
void srand(uint32_t seed);

// Advances the generator one step and returns bits 16..30 of the new state (0..32767).
// From the unseeded state 1 the first result is 41.
int rand();

// The current generator state (1 before any seeding); for tests and diagnostics.
uint32_t GeneratorState();

// Milliseconds since program start, 1000 ticks per second, wrapping in 32 bits.
int32_t clock();

// Spins until clock() has advanced by `ticks` from its reading at entry. WaitTicks(0) reads
// the clock twice and returns.
void WaitTicks(int ticks);

// Waits one tick, then returns (calendar seconds * 1000 + system milliseconds + 1) cut to
// 32 bits: the milliseconds since 1970 plus one, from two separate readings.
int32_t MakeSeed();

// One die of `sides` faces: rand() % sides + 1. Faces are not evened out: for 6 sides,
// 1 and 2 come up a little more often. A negative count gives 1..|sides|; a die of 0 sides
// is treated as a one-sided die (always 1), and still draws one value.
int RollDie(int sides);

// Where the engine reads time from. Tests swap these for fixed or scripted sources.
struct TimeSources {
  int32_t (*clock_ms)();          // milliseconds since program start
  uint16_t (*system_millis)();    // millisecond field of the current UTC time, 0..999
  int64_t (*calendar_seconds)();  // whole seconds since 1970-01-01 UTC
};

// The real clock, system time and calendar of this machine.
TimeSources SystemTimeSources();

// Installs `sources` for every later clock(), WaitTicks() and MakeSeed(); returns the old ones.
TimeSources SetTimeSources(TimeSources sources);

}  // namespace dice
