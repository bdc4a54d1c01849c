#include <windows.h>

#include "engine/system_time.h"

namespace dice {

// The record is zero-filled first, so a field the call leaves alone reads as 0.
uint16_t SystemTimeMillis() {
  SYSTEMTIME now{};
  GetSystemTime(&now);
  return now.wMilliseconds;
}

}  // namespace dice
