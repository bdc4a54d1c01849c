#include "console/report.h"

#include <cstdint>
#include <cstring>

#include "text/fixed_point.h"
#include "text/int_format.h"

namespace console {
namespace {

// The rolled dice of this run; slots from the dice count on are never read.
int g_results[kResultSlots];

// "00" to "99", two characters each.
constexpr struct DigitPairs {
  char text[200];
  constexpr DigitPairs() : text() {
    for (int i = 0; i < 100; ++i) {
      text[2 * i] = static_cast<char>('0' + i / 10);
      text[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
  }
} kPairs;

char* PutPair(char* p, unsigned v) {
  memcpy(p, kPairs.text + 2 * v, 2);
  return p + 2;
}

// Writes `v` as "%3d" would and returns the end. Dice faces up to 99999 take the short way.
char* PutPadded3(char* p, int v) {
  auto u = static_cast<unsigned>(v);
  if (u < 10) {
    p[0] = ' ';
    p[1] = ' ';
    p[2] = static_cast<char>('0' + u);
    return p + 3;
  }
  if (u < 100) {
    *p++ = ' ';
    return PutPair(p, u);
  }
  if (u < 1000) {
    *p++ = static_cast<char>('0' + u / 100);
    return PutPair(p, u % 100);
  }
  if (u < 100000) {
    if (u >= 10000) {
      *p++ = static_cast<char>('0' + u / 10000);
      u %= 10000;
    }
    p = PutPair(p, u / 100);
    return PutPair(p, u % 100);
  }
  return p + text::FormatInt(p, v, 3);
}

// Room one listed value may need: "-2147483648" and a separator or two.
constexpr size_t kValueRoom = 16;
static_assert(kValueRoom <= OutputSink::kMaxReserve);

// Lays values out six to a line, counting the commas written on the current line.
class Listing {
 public:
  explicit Listing(OutputSink& out) : out_(out) {}

  // Writes one value and what follows it; `last` marks the listing's final value.
  void Put(int value, bool last) {
    char* p = PutPadded3(out_.Reserve(kValueRoom), value);
    if (column_ > 4) {
      *p++ = '\n';
      column_ = 0;
    } else {
      if (!last) {
        *p++ = ',';
        ++column_;
      }
      if (column_ == 3) *p++ = ' ';
    }
    out_.Commit(p);
  }

 private:
  OutputSink& out_;
  int column_ = 0;
};

}  // namespace

void ShellSort(int* values, int n) {
  for (int gap = n / 2; gap > 0; gap /= 2) {
    for (int i = gap; i < n; ++i) {
      const int v = values[i];
      int j = i;
      while (j >= gap && v < values[j - gap]) {
        values[j] = values[j - gap];
        j -= gap;
      }
      values[j] = v;
    }
  }
}

void WriteListing(OutputSink& out, const int* values, int n) {
  Listing listing(out);
  for (int i = 0; i < n; ++i) listing.Put(values[i], i == n - 1);
}

void WriteReport(OutputSink& out, int count, int size, DieFunction die) {
  char number[64];
  out.Write("Rolling ");
  out.Write({number, text::FormatInt(number, count, 0)});
  out.Write("  Dice that are ");
  out.Write({number, text::FormatInt(number, size, 0)});
  out.Write(" sided\n");

  out.Write("\n\nUnsorted: \n");
  Listing unsorted(out);
  for (int i = 0; i < count; ++i) {
    g_results[i] = die(size);
    unsorted.Put(g_results[i], i == count - 1);
  }

  out.Write("\n\nSorted: \n");
  ShellSort(g_results, count);
  WriteListing(out, g_results, count);
  int64_t total = 0;
  for (int i = 0; i < count; ++i) total += g_results[i];

  out.Write("\n\nTotal: ");
  out.Write({number, text::FormatInt(number, total, 0)});
  out.Write("   \tAverage: ");
  const double average = static_cast<double>(total) / count;
  const size_t length = text::FormatFixed(number, sizeof number, average, 6, 3);
  out.Write({number, length < sizeof number ? length : sizeof number - 1});
  out.Write("\n");
  out.Line("");
}

}  // namespace console
