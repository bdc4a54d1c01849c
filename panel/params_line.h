// The parameters line: the two-line summary of the next roll that the panel shows above the
// results, e.g. "roll 3  20-sided dice \r\r\n      -2/die      +5/roll ".
#pragma once

#include <cstdint>
#include <string>

namespace panel {

// One addend as a column selects it: the caption value and whether "-" is selected.
struct Addend {
  int32_t caption;
  bool minus;
};

// The line for `count` dice of `size` sides with a per-die and a per-roll addend. A plus
// addend shows "+3"; a minus one shows " -3", or "-0" when its caption is 0.
std::string ParamsLine(int64_t count, int64_t size, Addend per_die, Addend per_roll);

// The line the panel starts with: one six-sided die and no addends.
inline constexpr const char* kDefaultParamsLine =
    "roll 1  6-sided dice \r\r\n     +0/die      +0/roll ";

}  // namespace panel
