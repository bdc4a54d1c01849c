/*
 * Builds the text a run should print from a seed or from given dice, sharing no code with the
 * program, so that an error in one does not hide in the other. Roll produces the dice, Listing and
 * Average6_3 format the parts, and Report joins them. IsReportOfSomeSeed works backwards: it tries
 * the possible seeds until one reproduces the output.
 */
#include "console/report_test_util.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace model {

const char* const kUsage =
    "\n\nPipwhirl v1.0 Pipdice project, MIT License\n\n"
    "Usage: PIPCAST [/D:#] [/N:#]\n"
    "\n/D: (or /d:) = dice size\n"
    " for a 6 sided dice, enter /D:6. Any number from 2 to 10000 may be used\n"
    "\n/N: (or /N:) = dice number\n"
    " To get 6 numbers enter in /N:6. Any number from 1 to 10000 may be used\n"
    "\nAny combination of switches in any order may be invoked. \n"
    "Any switch not invoked defaults to: d=6, n=1\n"
    "You must specify at least 1 valid switch [/D, or /N].\n"
    "\nExamples:\n\n"
    "Dice  /D:6 /N:4 = roll a 6 sided dice 4 times\n"
    "Dice  /D:4 /N:6 = roll a 4 sided dice 6 times\n"
    "Dice  /N:4 = roll a 6 sided dice 4 times\n"
    "Dice  /D:4 = roll a 4 sided dice 1 time\n"
    "For more detailed info and help, please read the dice.txt file\n";

std::string Banner() {
  return "\n\nPipwhirl v1.0 Pipdice project, MIT License\n\n";
}

std::vector<int> Roll(uint32_t seed, int count, int size) {
  std::vector<int> dice;
  uint32_t state = seed;
  for (int i = 0; i < count; ++i) {
    // Unsigned arithmetic wraps at 32 bits, which the generator relies on. Seed 0 gives state
    // 2531011, whose bits 16 to 30 are 38, so a 6 sided die shows 38 % 6 + 1 = 3.
    state = state * 214013u + 2531011u;
    dice.push_back(static_cast<int>((state >> 16) & 0x7FFF) % size + 1);
  }
  return dice;
}

std::string Listing(const std::vector<int>& values) {
  std::string s;
  for (size_t i = 0; i < values.size(); ++i) {
    char v[32];
    std::snprintf(v, sizeof v, "%3d", values[i]);
    s += v;
    const size_t place = i % 6;  // 0..5 on its line
    // The 6th place is tested first because its line feed is written even after the last value;
    // the blank of the 4th place is reached only by the last value.
    if (place == 5)
      s += "\n";
    else if (i + 1 < values.size())
      s += place == 2 ? ", " : ",";
    else if (place == 3)
      s += " ";
  }
  return s;
}

std::string Average6_3(long long total, long long count) {
  // Long division of the (positive) total: the whole part, three decimals, and the remainder
  // left over decides the last digit; at or past the half it rounds up.
  long long units = total / count * 1000;
  // `units` counts thousandths, so a final round up carries into the whole part by itself. 87 / 80
  // starts at 1000 with rest 7, gains 0, 80 and 7, and ends with rest 40; twice that reaches 80,
  // so 1087 becomes 1088. `count` must be above zero.
  long long rest = total % count;
  for (long long place = 100; place > 0; place /= 10) {
    rest *= 10;
    units += rest / count * place;
    rest %= count;
  }
  if (2 * rest >= count) ++units;
  char out[64];
  std::snprintf(out, sizeof out, "%lld.%03lld", units / 1000, units % 1000);
  char padded[80];
  std::snprintf(padded, sizeof padded, "%6s", out);
  return padded;
}

std::string Report(const std::vector<int>& rolled, int size) {
  std::vector<int> sorted = rolled;
  std::sort(sorted.begin(), sorted.end());
  const long long total = std::accumulate(sorted.begin(), sorted.end(), 0LL);
  char head[128];
  std::snprintf(head, sizeof head, "Rolling %zu  Dice that are %d sided\n", rolled.size(), size);
  char tail[128];
  std::snprintf(tail, sizeof tail, "\n\nTotal: %lld   \tAverage: %s\n\n", total,
                Average6_3(total, static_cast<long long>(rolled.size())).c_str());
  // The parentheses make a std::string first; `head` plus a literal would add two pointers and not
  // compile.
  return head + ("\n\nUnsorted: \n" + Listing(rolled)) + "\n\nSorted: \n" + Listing(sorted) + tail;
}

std::string Report(uint32_t seed, int count, int size) {
  return Report(Roll(seed, count, size), size);
}

::testing::AssertionResult IsReportOfSomeSeed(const std::string& out, const std::string& before,
                                              int count, int size, int64_t started_ms,
                                              int64_t ended_ms,
                                              std::string (*written)(const std::string&)) {
  const std::string heading = before + "Rolling " + std::to_string(count) + "  Dice that are " +
                              std::to_string(size) + " sided\n\n\nUnsorted: \n";
  for (int64_t ms = started_ms - 1000; ms <= ended_ms + 1000; ++ms) {
    const auto seed = static_cast<uint32_t>(ms + 1);
    // The first line of the unsorted listing is enough to pass over almost every seed.
    const std::string first = written(heading + Listing(Roll(seed, std::min(count, 6), size)));
    if (out.compare(0, first.size(), first) != 0) continue;
    if (out == written(before + Report(seed, count, size))) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "no seed from " << started_ms - 999 << " to "
                                       << ended_ms + 1001 << " gives this output:\n"
                                       << out.substr(0, 600);
}

}  // namespace model
