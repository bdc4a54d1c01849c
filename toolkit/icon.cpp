/*
 * Keeps a process-wide list of icon pointers in which the first registration of an id wins; null
 * and repeated ids are ignored.
 */
#include "toolkit/icon.h"

#include <vector>

namespace tk {
namespace {

// A function-local static is built on first use, so registrations during static initialisation
// find it ready.
std::vector<const IconResource*>& Registry() {
  static std::vector<const IconResource*> icons;
  return icons;
}

}  // namespace

void RegisterIcon(const IconResource* icon) {
  if (icon && !LoadIcon(icon->id)) Registry().push_back(icon);
}

HICON LoadIcon(int id) {
  for (const IconResource* icon : Registry())
    if (icon->id == id) return icon;
  return nullptr;
}

}  // namespace tk
