// Icons as the program's own resources: pixel images registered by id at start-up and
// loaded by id, as LoadIcon does.
#pragma once

#include <cstdint>
#include <span>

#include "toolkit/types.h"

namespace tk {

// One square image: size x size pixels, row-major from the top, 0xAARRGGBB.
struct IconImage {
  int size;
  std::span<const uint32_t> argb;
};

// An icon group: its resource id and its images, largest first.
struct IconResource {
  int id;
  std::span<const IconImage> images;
};

// Makes `icon` loadable under icon->id. The resource must outlive the program.
void RegisterIcon(const IconResource* icon);

// The icon registered under `id`, or nullptr when there is none.
HICON LoadIcon(int id);

}  // namespace tk
