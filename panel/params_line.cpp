/*
 * Builds the two-line roll summary by appending to one string, with a helper settling the sign
 * text of both addends.
 */
#include "panel/params_line.h"

#include "text/int_format.h"
#include "toolkit/types.h"

namespace panel {
namespace {

// Appends an addend's sign text and number: "+3", " -3", "+0" or "-0".
void AppendAddend(std::string& out, Addend addend) {
  if (!addend.minus) {
    out += '+';
    text::AppendInt(out, addend.caption, 0);
    return;
  }
  // Negating 0 gives no minus sign, so "-" is written here; for 3 a blank goes out and AppendInt
  // writes "-3".
  out += addend.caption != 0 ? ' ' : '-';
  text::AppendInt(out, -static_cast<int64_t>(addend.caption), 0);
}

}  // namespace

std::string ParamsLine(int64_t count, int64_t size, Addend per_die, Addend per_roll) {
  std::string line = "roll ";
  text::AppendInt(line, count, 0);
  line += "  ";
  text::AppendInt(line, size, 0);
  line += "-sided dice ";
  line += tk::kPanelBreak;
  line += "     ";
  AppendAddend(line, per_die);
  line += "/die      ";
  AppendAddend(line, per_roll);
  line += "/roll ";
  return line;
}

}  // namespace panel
