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

namespace {

// `line` with every run of blanks made one blank: "Total =         10" -> "Total = 10".
std::string ClosedUp(std::string_view line) {
  std::string closed;
  for (char c : line)
    if (c != ' ' || (!closed.empty() && closed.back() != ' ')) closed += c;
  return closed;
}

}  // namespace

std::string ResultsSummary(std::string_view results) {
  const std::string_view total_mark = "Total =", average_mark = "Average =";
  const size_t total = results.rfind(total_mark);
  if (total == std::string_view::npos) return {};
  const size_t brk = results.find(tk::kPanelBreak, total);
  if (brk == std::string_view::npos) return {};
  const size_t average = brk + tk::kPanelBreak.size();
  if (results.substr(average, average_mark.size()) != average_mark) return {};
  std::string_view rest = results.substr(average);
  rest = rest.substr(0, rest.find('\r'));
  return ClosedUp(results.substr(total, brk - total)) + ", " + ClosedUp(rest);
}

}  // namespace panel
