// An independent model of pipcast's output for the tests: its own generator, printf for the
// numbers, std::sort for the order and long division for the average.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace model {

// The usage screen as a pipe receives it (no clear sequence).
extern const char* const kUsage;

// The banner: two empty lines, the title line, one empty line.
std::string Banner();

// The dice that `count` rolls of `size` sides draw after the generator is seeded with `seed`.
std::vector<int> Roll(uint32_t seed, int count, int size);

// `values` in the six-to-a-line listing layout.
std::string Listing(const std::vector<int>& values);

// The exact mean total / count (a positive total) as "%6.3f" would write it, a mean exactly
// halfway rounded away from zero.
std::string Average6_3(long long total, long long count);

// The whole report for dice `rolled` in that order.
std::string Report(const std::vector<int>& rolled, int size);

// The report a run seeded with `seed` writes.
std::string Report(uint32_t seed, int count, int size);

// Whether `out` is `before` and then the report of a run seeded with one of the seeds that a
// run between `started_ms` and `ended_ms` (milliseconds since 1970) could have made: those
// milliseconds plus one, with a second either side, since the seed's two clock readings are
// separate. `written` gives the bytes a text becomes on the way out (CR LF on Windows).
::testing::AssertionResult IsReportOfSomeSeed(const std::string& out, const std::string& before,
                                              int count, int size, int64_t started_ms,
                                              int64_t ended_ms,
                                              std::string (*written)(const std::string&));

}  // namespace model
