// pipcast's roll report: the dice in the order rolled, the same dice sorted, total and average.
#pragma once

#include "console/output_sink.h"

namespace console {

// Slots in the result table: one for each die of the largest roll.
inline constexpr int kResultSlots = 10000;

// One die of `sides` faces, 1..sides; dice::RollDie in the program.
using DieFunction = int (*)(int sides);

// The largest face a die of the biggest size shows.
inline constexpr int kMaxFace = 10000;

// Sorts the first `n` values ascending in place: faces go to CountingSortFaces, other values
// are sorted by insertion over halving gaps (n/2, n/4, ..., 1). Nothing happens for n < 2.
void ShellSort(int* values, int n);

// True when each of the first `n` values is a face, 0..kMaxFace.
bool AllFaces(const int* values, int n);

// Sorts `n` faces (0..kMaxFace) ascending in two linear passes: counts each face, then
// writes the faces back in order. {3, 1, 3, 0} becomes {0, 1, 3, 3}.
void CountingSortFaces(int* values, int n);

// Writes `n` values in the listing layout: each "%3d", six to a line, a comma after the 1st,
// 2nd, 4th and 5th, a comma and a blank after the 3rd, a line feed after the 6th. The last
// value gets no comma: a blank follows it as the 4th of its line, a line feed as the 6th.
// {10000, 5, 123, 10000} lists as "10000,  5,123, 10000 ".
void WriteListing(OutputSink& out, const int* values, int n);

// Rolls `count` (1..kResultSlots) dice of `size` sides with `die`, in listing order, and
// writes the report: header, unsorted and sorted listings, the exact total and the exact mean
// to three decimals, a mean exactly halfway rounded away from zero (80 dice adding to 87 give
// " 1.088").
void WriteReport(OutputSink& out, int count, int size, DieFunction die);

}  // namespace console
