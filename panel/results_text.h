// The results box's text: every value of a roll, six to a line, then the total and the
// average. Three dice of 3, 6 and 1 with no addends give
// "  3,   6,   1\r\r\n\r\r\nTotal =         10\r\r\nAverage =    3.3333".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace panel {

// Builds a results text value by value, for a roll whose number of dice is known up front.
class ResultsWriter {
 public:
  // Starts the text for `count` dice; a count of 0 or below lists no values.
  explicit ResultsWriter(int64_t count);

  // Appends the next value as "%3d", followed by ", " or, after every sixth value, a line break.
  void Add(int64_t value);

  // Appends the closing lines and hands the text over. The total is the sum of the values plus
  // `roll_add`; the average is the exact mean of the values to four decimals, a mean exactly
  // halfway rounded away from zero (160 values adding to 167 give "1.0438"), 0.0000 when there
  // are none.
  std::string Finish(int64_t roll_add);

 private:
  std::string text_;
  int64_t count_;
  int64_t added_ = 0;
  int line_ = 0;
  int64_t sum_ = 0;  // exact: a roll's values and its count stay far below 2^31 each
};

// What a roll gave, to be said aloud: the results text's total and average lines with their
// padding closed up. "...\r\r\nTotal =         10\r\r\nAverage =    3.3333" gives
// "Total = 10, Average = 3.3333"; a text without those lines gives "".
std::string ResultsSummary(std::string_view results);

// The results text for `count` values, each drawn by calling `next()` once, in listing order.
template <class Next>
std::string ResultsText(int64_t count, int64_t roll_add, Next&& next) {
  ResultsWriter writer(count);
  for (int64_t i = 0; i < count; ++i) writer.Add(next());
  return writer.Finish(roll_add);
}

}  // namespace panel
