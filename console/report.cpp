#include "console/report.h"

#include <cstdint>
#include <cstring>

#include "text/fraction.h"
#include "text/int_format.h"

namespace console {
namespace {

// The rolled dice of this run; slots from the dice count on are never read.
int g_results[kResultSlots];

// How often each face came up, for the counting sort: 40 KB, too large for the stack of a run
// started with a small stack limit (`ulimit -s 16`). All zero between sorts.
int g_face_counts[kMaxFace + 1];

// The "%3d" renderings of every face a die can show, 0 to kMaxFace: eight bytes each, so one
// copy moves a whole rendering, with its length in the last byte.
struct Cell {
  char text[7] = {};
  char length = 0;
};
constexpr struct Cells {
  Cell cell[kMaxFace + 1];
  constexpr Cells() : cell() {
    for (int v = 0; v <= kMaxFace; ++v) {
      const int length = v < 1000 ? 3 : v < 10000 ? 4 : 5;
      int rest = v;
      for (int k = length - 1; k >= 0; --k) {
        const bool blank = rest == 0 && k < length - 1;
        cell[v].text[k] = blank ? ' ' : static_cast<char>('0' + rest % 10);
        rest /= 10;
      }
      cell[v].length = static_cast<char>(length);
    }
  }
} kCells;

// Writes `v` as "%3d" would and returns the end; a face from the table leaves up to five
// bytes of scratch after the end.
char* PutPadded3(char* p, int v) {
  if (static_cast<unsigned>(v) <= kMaxFace) {
    const Cell& c = kCells.cell[v];
    memcpy(p, &c, sizeof c);
    return p + c.length;
  }
  return p + text::FormatInt(p, v, 3);
}

// Room one line of a listing needs at most: six values as FormatInt may write them, and
// their separators.
constexpr size_t kLineRoom = 6 * (text::kMaxIntChars + 2);
static_assert(kLineRoom <= OutputSink::kMaxReserve);

// What follows a value at each place of its line: after the listing's last value only the
// blank of a 4th place or the line feed of a 6th. Two bytes are always copied; `length` of
// them count.
struct Separator {
  char text[2];
  char length;
};
constexpr Separator kAfterValue[6] = {{{',', 0}, 1}, {{',', 0}, 1}, {{',', ' '}, 2},
                                      {{',', 0}, 1}, {{',', 0}, 1}, {{'\n', 0}, 1}};
constexpr Separator kAfterLast[6] = {{{0, 0}, 0},   {{0, 0}, 0}, {{0, 0}, 0},
                                     {{' ', 0}, 1}, {{0, 0}, 0}, {{'\n', 0}, 1}};

// Writes `k` (1..6) values at the first places of a line, each followed by the separator of
// its place, and returns the end.
inline char* PutValues(char* p, const int* v, int k) {
  for (int place = 0; place < k; ++place) {
    p = PutPadded3(p, v[place]);
    memcpy(p, kAfterValue[place].text, 2);
    p += kAfterValue[place].length;
  }
  return p;
}

// For each i from gap on, v = values[i] moves down past every larger value gap apart. A value
// already in place is not stored again.
void GapInsertionSort(int* values, int n) {
  for (int gap = n / 2; gap > 0; gap /= 2) {
    int* const first = values + gap;  // the lowest slot with a neighbour gap below it
    int* const end = values + n;
    for (int* p = first; p != end; ++p) {
      const int v = *p;
      if (!(v < p[-gap])) continue;
      int* q = p;
      do {
        *q = q[-gap];
        q -= gap;
      } while (q >= first && v < q[-gap]);
      *q = v;
    }
  }
}

}  // namespace

bool AllFaces(const int* values, int n) {
  for (int i = 0; i < n; ++i)
    if (static_cast<unsigned>(values[i]) > kMaxFace) return false;
  return true;
}

void CountingSortFaces(int* values, int n) {
  for (int i = 0; i < n; ++i) ++g_face_counts[values[i]];
  int* out = values;
  for (int face = 0; face <= kMaxFace; ++face) {
    for (int c = g_face_counts[face]; c > 0; --c) *out++ = face;
    g_face_counts[face] = 0;
  }
}

// Ints sort into one order only, so the faster way is taken whenever it applies: the values
// of a roll are faces and are counted; any other array takes the halving-gap insertion sort.
void ShellSort(int* values, int n) {
  if (n < 2) return;
  if (AllFaces(values, n)) {
    CountingSortFaces(values, n);
  } else {
    GapInsertionSort(values, n);
  }
}

void WriteListing(OutputSink& out, const int* values, int n) {
  if (n <= 0) return;
  int start = 0;
  for (; n - start > 6; start += 6)
    out.Commit(PutValues(out.Reserve(kLineRoom), values + start, 6));
  // The last line: its last value takes the closing separator instead.
  const int k = n - start;
  char* p = PutValues(out.Reserve(kLineRoom), values + start, k);
  p -= kAfterValue[k - 1].length;
  memcpy(p, kAfterLast[k - 1].text, 2);
  out.Commit(p + kAfterLast[k - 1].length);
}

void WriteReport(OutputSink& out, int count, int size, DieFunction die) {
  char number[64];
  out.Write("Rolling ");
  out.Write({number, text::FormatInt(number, count, 0)});
  out.Write("  Dice that are ");
  out.Write({number, text::FormatInt(number, size, 0)});
  out.Write(" sided\n");

  out.Write("\n\nUnsorted: \n");
  for (int i = 0; i < count; ++i) g_results[i] = die(size);
  WriteListing(out, g_results, count);

  out.Write("\n\nSorted: \n");
  ShellSort(g_results, count);
  WriteListing(out, g_results, count);
  int64_t total = 0;
  for (int i = 0; i < count; ++i) total += g_results[i];

  out.Write("\n\nTotal: ");
  out.Write({number, text::FormatInt(number, total, 0)});
  out.Write("   \tAverage: ");
  out.Write({number, text::FormatFraction(number, total, count, 6, 3)});
  out.Write("\n");
  out.Line("");
}

}  // namespace console
