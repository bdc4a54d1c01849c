#include "panel/results_text.h"

#include <algorithm>
#include <utility>

#include "text/fraction.h"
#include "text/int_format.h"
#include "toolkit/types.h"

namespace panel {
namespace {

// Room reserved up front for this many values; a larger roll just grows the text.
constexpr int64_t kReserveValues = 10000;
// Characters per value in ordinary use: up to five digits and ", ".
constexpr size_t kCharsPerValue = 7;
constexpr size_t kClosingChars = 64;

}  // namespace

ResultsWriter::ResultsWriter(int64_t count) : count_(count) {
  const int64_t planned = std::clamp<int64_t>(count, 0, kReserveValues);
  text_.reserve(static_cast<size_t>(planned) * kCharsPerValue + kClosingChars);
}

void ResultsWriter::Add(int64_t value) {
  text::AppendInt(text_, value, 3);
  sum_ += value;
  ++added_;
  if (++line_ > 5) {
    text_ += tk::kPanelBreak;
    line_ = 0;
  } else if (added_ < count_) {
    text_ += ", ";
  }
}

std::string ResultsWriter::Finish(int64_t roll_add) {
  // With no dice there is nothing to average, and a mean that rounds to zero prints unsigned:
  // both read "0.0000".
  text_ += tk::kPanelBreak;
  text_ += tk::kPanelBreak;
  text_ += "Total = ";
  text::AppendInt(text_, sum_ + roll_add, 10);
  text_ += tk::kPanelBreak;
  text_ += "Average =";
  text::AppendFraction(text_, sum_, added_, 10, 4);
  return std::move(text_);
}

}  // namespace panel
