// The machine's UTC time of day, as the seed reads it: one source file per platform.
#pragma once

#include <cstdint>

namespace dice {

// The millisecond field of the current UTC time, 0..999: at 12:00:01.250 it is 250.
uint16_t SystemTimeMillis();

}  // namespace dice
