// Test helpers for the dice panel: an initialised panel on a window in memory, with a clock that
// never makes seeding wait, and a reader for results texts.
#pragma once

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "panel/resource.h"
#include "panel/results_text.h"
#include "panel/roll_dlg.h"
#include "panel/roll_template.h"
#include "toolkit/icon.h"
#include "toolkit/memory/memory_window.h"

namespace panel_test {

// A stand-in for the program's icon, registered under its id.
inline const tk::IconResource kTestIcon = {res::IDR_MAINFRAME, {}};

// The seed that OpenPanel's clock and calendar give: 1000 s * 1000 + 7 ms + 1.
inline constexpr uint32_t kStartSeed = 1000008;

namespace detail {
inline int32_t g_ticks = 0;
// One tick per reading, so waiting for the next tick never spins.
inline int32_t SteppingClock() {
  return ++g_ticks;
}
inline uint16_t FixedMillis() {
  return 7;
}
inline int64_t FixedSeconds() {
  return 1000;
}
}  // namespace detail

// A dice panel built and initialised on a window in memory, as DoModal would; the user acts on
// site(). The engine's time sources are swapped for the panel's lifetime.
class OpenPanel {
 public:
  OpenPanel() {
    tk::RegisterIcon(&kTestIcon);
    old_sources_ =
        dice::SetTimeSources({detail::SteppingClock, detail::FixedMillis, detail::FixedSeconds});
    dlg_ = std::make_unique<CRollDlg>(nullptr);
    site_ = std::make_unique<tk::memory::MemorySite>(res::kRollDialog, *dlg_);
    dlg_->Attach(*site_);
  }
  ~OpenPanel() {
    dlg_->Detach();
    site_.reset();
    dlg_.reset();
    dice::SetTimeSources(old_sources_);
  }
  OpenPanel(const OpenPanel&) = delete;
  OpenPanel& operator=(const OpenPanel&) = delete;

  CRollDlg& dlg() { return *dlg_; }
  tk::memory::MemorySite& site() { return *site_; }

 private:
  dice::TimeSources old_sources_{};
  std::unique_ptr<CRollDlg> dlg_;
  std::unique_ptr<tk::memory::MemorySite> site_;
};

// Joins lines with the panel's line break; the last line gets none.
inline std::string Lines(std::initializer_list<const char*> lines) {
  std::string out;
  bool first = true;
  for (const char* line : lines) {
    if (!first) out += "\r\r\n";
    out += line;
    first = false;
  }
  return out;
}

// A results text taken apart: the listed values, the total and the average as printed.
struct ParsedResults {
  bool well_formed = false;
  std::vector<int64_t> values;
  std::string total;    // the 10 characters after "Total = "
  std::string average;  // the 10 characters after "Average ="
};

// Reads a results text back, checking its layout on the way: six values to a line separated by
// ", ", a line break after every sixth, then an empty line and the two closing lines.
inline ParsedResults ParseResults(std::string_view text) {
  ParsedResults r;
  const std::string_view closing = "\r\r\n\r\r\nTotal = ";
  const size_t at = text.rfind(closing);
  if (at == std::string_view::npos) return r;
  std::string_view body = text.substr(0, at);
  std::string_view tail = text.substr(at + closing.size());
  const std::string_view avg_label = "\r\r\nAverage =";
  if (tail.size() != 10 + avg_label.size() + 10 || tail.substr(10, avg_label.size()) != avg_label)
    return r;
  r.total = std::string(tail.substr(0, 10));
  r.average = std::string(tail.substr(10 + avg_label.size()));
  size_t on_line = 0;
  while (!body.empty()) {
    // Each value is "%3d": at least three characters, blanks on the left.
    size_t end = 0;
    while (end < body.size() && body[end] != ',' && body[end] != '\r') ++end;
    std::string_view field = body.substr(0, end);
    if (field.size() < 3) return r;
    size_t digits = field.find_first_not_of(' ');
    if (digits == std::string_view::npos || (digits > 0 && field.size() != 3)) return r;
    int64_t value = 0;
    const auto [ptr, ec] =
        std::from_chars(field.data() + digits, field.data() + field.size(), value);
    if (ec != std::errc() || ptr != field.data() + field.size()) return r;
    r.values.push_back(value);
    body.remove_prefix(end);
    ++on_line;
    if (on_line == 6) {
      if (!body.starts_with("\r\r\n")) return r;
      body.remove_prefix(3);
      on_line = 0;
    } else if (!body.empty()) {
      if (!body.starts_with(", ")) return r;
      body.remove_prefix(2);
      if (body.empty()) return r;
    }
  }
  r.well_formed = true;
  return r;
}

// The results text for values already drawn: {3, 6, 1} with no addend gives
// "  3,   6,   1\r\r\n\r\r\nTotal =         10\r\r\nAverage =    3.3333".
inline std::string ResultsTextOf(std::span<const int64_t> values, int64_t roll_add) {
  size_t next = 0;
  return panel::ResultsText(static_cast<int64_t>(values.size()), roll_add,
                            [&] { return values[next++]; });
}

}  // namespace panel_test
