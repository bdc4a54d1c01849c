/*
 * Keeps one process-wide platform pointer, neither owning it nor locking access.
 */
#include "toolkit/site.h"

namespace tk {
namespace {

Platform* g_platform = nullptr;

}  // namespace

Platform* CurrentPlatform() {
  return g_platform;
}

void SetCurrentPlatform(Platform* platform) {
  g_platform = platform;
}

}  // namespace tk
