/*
 * Cuts the nanoseconds of the POSIX real-time clock down to whole milliseconds.
 */
#include <time.h>

#include "engine/system_time.h"

namespace dice {

uint16_t SystemTimeMillis() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<uint16_t>(now.tv_nsec / 1000000);
}

}  // namespace dice
