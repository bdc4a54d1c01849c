#include "console/report.h"

#include <cstdint>
#include <cstring>

#include "text/fraction.h"
#include "text/int_format.h"

namespace console {
namespace {

// The rolled dice of this run; slots from the dice count on are never read.
int g_results[kResultSlots];

// The "%3d" renderings of every face a die can show, 0 to 10000: eight bytes each, so one
// copy moves a whole rendering, with its length in the last byte.
constexpr int kCellMax = 10000;
struct Cell {
  char text[7] = {};
  char length = 0;
};
constexpr struct Cells {
  Cell cell[kCellMax + 1];
  constexpr Cells() : cell() {
    for (int v = 0; v <= kCellMax; ++v) {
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
  if (static_cast<unsigned>(v) <= kCellMax) {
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

// Writes `k` values as one line of a listing: a full line of six ends with a line feed; a
// shorter line is the listing's last, and its last value gets a blank only as the 4th.
void PutLine(OutputSink& out, const int* v, int k) {
  char* p = out.Reserve(kLineRoom);
  if (k == 6) {
    p = PutPadded3(p, v[0]);
    *p++ = ',';
    p = PutPadded3(p, v[1]);
    *p++ = ',';
    p = PutPadded3(p, v[2]);
    memcpy(p, ", ", 2);
    p += 2;
    p = PutPadded3(p, v[3]);
    *p++ = ',';
    p = PutPadded3(p, v[4]);
    *p++ = ',';
    p = PutPadded3(p, v[5]);
    *p++ = '\n';
  } else {
    for (int place = 0; place < k; ++place) {
      p = PutPadded3(p, v[place]);
      if (place + 1 < k) {
        *p++ = ',';
        if (place == 2) *p++ = ' ';
      } else if (place == 3) {
        *p++ = ' ';
      }
    }
  }
  out.Commit(p);
}

}  // namespace

namespace {

// Dice show faces 0..kCellMax, so a count per face lists them in ascending order in two
// linear passes. The counts are back at zero after every use.
int g_face_counts[kCellMax + 1];

bool AllFaces(const int* values, int n) {
  for (int i = 0; i < n; ++i)
    if (static_cast<unsigned>(values[i]) > kCellMax) return false;
  return true;
}

void CountingSortFaces(int* values, int n) {
  for (int i = 0; i < n; ++i) ++g_face_counts[values[i]];
  int* out = values;
  for (int face = 0; face <= kCellMax; ++face) {
    for (int c = g_face_counts[face]; c > 0; --c) *out++ = face;
    g_face_counts[face] = 0;
  }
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

// Six values to a line: a comma after each but the 3rd (comma and blank) and the 6th (line
// feed); the listing's last value gets no comma.
void WriteListing(OutputSink& out, const int* values, int n) {
  for (int i = 0; i < n; i += 6) PutLine(out, values + i, n - i < 6 ? n - i : 6);
}

void WriteReport(OutputSink& out, int count, int size, DieFunction die) {
  char number[64];
  out.Write("Rolling ");
  out.Write({number, text::FormatInt(number, count, 0)});
  out.Write("  Dice that are ");
  out.Write({number, text::FormatInt(number, size, 0)});
  out.Write(" sided\n");

  out.Write("\n\nUnsorted: \n");
  for (int i = 0; i < count; i += 6) {
    const int k = count - i < 6 ? count - i : 6;
    for (int j = i; j < i + k; ++j) g_results[j] = die(size);
    PutLine(out, g_results + i, k);
  }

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
