#include "text/fixed_point.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "text/int_format.h"

namespace text {
namespace {

using u128 = unsigned __int128;

// When |value| lies exactly halfway at `decimals` places, returns true and sets `units` to the
// magnitude rounded away from zero, in units of 10^-decimals. A halfway value v satisfies
// v * 10^d = k + 1/2, so v * 2^(d+1) is an odd integer N (and then v * 10^d = N * 5^d / 2).
bool HalfwayMagnitude(double value, int decimals, u128* units) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < 0x1p52) || decimals < 0 || decimals > kMaxTieDecimals) return false;
  const double scaled = std::ldexp(magnitude, decimals + 1);  // exact: a power-of-two scale
  if (scaled != std::floor(scaled)) return false;
  const auto n = static_cast<uint64_t>(scaled);
  if ((n & 1u) == 0) return false;
  u128 five_pow = 1;
  for (int i = 0; i < decimals; ++i) five_pow *= 5;
  *units = (static_cast<u128>(n) * five_pow + 1) / 2;
  return true;
}

// Renders sign, integer part and `decimals` fraction digits of `units`, right-aligned.
size_t RenderUnits(char* out, size_t cap, bool negative, u128 units, int decimals, int width) {
  u128 scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  char body[64];
  size_t n = FormatInt(body, static_cast<int64_t>(units / scale), 0);
  if (decimals > 0) {
    body[n++] = '.';
    char frac[16];
    const size_t fn = FormatInt(frac, static_cast<int64_t>(units % scale), 0);
    for (size_t i = fn; i < static_cast<size_t>(decimals); ++i) body[n++] = '0';
    std::memcpy(body + n, frac, fn);
    n += fn;
  }
  const size_t body_len = n + (negative ? 1 : 0);
  const size_t pad = width > 0 && static_cast<size_t>(width) > body_len ? width - body_len : 0;
  const size_t len = pad + body_len;
  // Writes character i of the rendering when it fits, as snprintf does.
  auto put = [&](size_t i, char c) {
    if (i + 1 < cap) out[i] = c;
  };
  size_t pos = 0;
  for (; pos < pad; ++pos) put(pos, ' ');
  if (negative) put(pos++, '-');
  for (size_t i = 0; i < n; ++i) put(pos++, body[i]);
  if (cap > 0) out[len < cap - 1 ? len : cap - 1] = '\0';
  return len;
}

}  // namespace

size_t FormatFixed(char* out, size_t cap, double value, int width, int decimals) {
  u128 units = 0;
  if (HalfwayMagnitude(value, decimals, &units))
    return RenderUnits(out, cap, std::signbit(value), units, decimals, width);
  const int len = std::snprintf(out, cap, "%*.*f", width, decimals, value);
  return len < 0 ? 0 : static_cast<size_t>(len);
}

std::string FormatFixed(double value, int width, int decimals) {
  std::string s;
  AppendFixed(s, value, width, decimals);
  return s;
}

void AppendFixed(std::string& out, double value, int width, int decimals) {
  char small[64];
  const size_t len = FormatFixed(small, sizeof small, value, width, decimals);
  if (len < sizeof small) {
    out.append(small, len);
    return;
  }
  const size_t old = out.size();
  out.resize(old + len + 1);
  FormatFixed(out.data() + old, len + 1, value, width, decimals);
  out.resize(old + len);
}

}  // namespace text
