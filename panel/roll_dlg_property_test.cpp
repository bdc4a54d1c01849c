// Random sessions on the dice panel: thousands of clicks, keystrokes, pastes, clears and rolls,
// with the panel's invariants checked after every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "panel/panel_test_util.h"
#include "panel/resource.h"
#include "panel/roll_template.h"
#include "text/to_int.h"

using namespace res;
using namespace panel_test;
using tk::memory::MemorySite;

namespace {

// A small, fully specified generator so every platform replays the same sessions.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed * 2 + 1) {}
  uint32_t Next() {
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return static_cast<uint32_t>(state_ >> 33);
  }
  // 0 .. n - 1.
  size_t Below(size_t n) { return Next() % n; }
  bool OneIn(size_t n) { return Below(n) == 0; }

 private:
  uint64_t state_;
};

// Texts a user might paste or type: short and long digit runs, signs, letters, blanks and bytes
// above 0x7F.
std::string RandomText(Random& rng) {
  const char* const pieces[] = {"0", "1", "2", "5",  "9", "25",  "250",      "251",  "300",
                                "-", "+", " ", "\t", "x", "abc", "\xC3\xA9", "\xFF", "\x80"};
  std::string text;
  switch (rng.Below(5)) {
    case 0:  // a long digit run, often far beyond 64 bits
      for (size_t n = 10 + rng.Below(60); n > 0; --n)
        text += static_cast<char>('0' + rng.Below(10));
      break;
    case 1:  // a signed number
      text = rng.OneIn(2) ? "-" : "+";
      for (size_t n = 1 + rng.Below(12); n > 0; --n) text += static_cast<char>('0' + rng.Below(10));
      break;
    case 2:  // arbitrary bytes, zero excepted
      for (size_t n = 1 + rng.Below(8); n > 0; --n) text += static_cast<char>(1 + rng.Below(255));
      break;
    default:
      for (size_t n = 1 + rng.Below(4); n > 0; --n) text += pieces[rng.Below(std::size(pieces))];
      break;
  }
  return text;
}

// One value column: its first id, its button count and the field of its selection.
struct Column {
  int first, buttons;
  int CRollDlg::*index;
};
const Column kColumns[] = {
    {IDC_SIZE_FIRST, kSizeButtons, &CRollDlg::m_nSize},
    {IDC_COUNT_FIRST, kCountButtons, &CRollDlg::m_nCount},
    {IDC_DIE_ADD_FIRST, kAddButtons, &CRollDlg::m_nDieAdd},
    {IDC_ROLL_ADD_FIRST, kAddButtons, &CRollDlg::m_nRollAdd},
};

// The test's own model of what the panel's selections and multiplier texts describe, written
// from the rules rather than from the panel's code.
namespace model {

// A multiplier text's value: blanks, an optional sign and the digits after them, held at the
// 64-bit limits instead of wrapping; "" and "x" give 0.
int64_t Multiplier(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && std::string_view(" \t\n\v\f\r").find(text[i]) != std::string_view::npos)
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  __int128 value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = std::min<__int128>(value * 10 + (text[i] - '0'), __int128{INT64_MAX} + 1);
  if (negative) value = -value;
  return static_cast<int64_t>(std::clamp<__int128>(value, INT64_MIN, INT64_MAX));
}

// True when a multiplier text is rewritten to "250": above 250, or below the 32-bit range.
bool AboveLimit(int64_t multiplier) {
  return multiplier > 250 || multiplier < INT32_MIN;
}

// The dice a count throws (none for 0 or less) and the sides a size rolls (one for 0 or less,
// at most the largest 32-bit value).
int64_t DiceCount(int64_t count) {
  return count > 0 ? count : 0;
}
int64_t DieSides(int64_t size) {
  return size > 0 ? std::min<int64_t>(size, INT32_MAX) : 1;
}

// A caption scaled by a multiplier; 0 stands for no multiplier.
int64_t Product(int64_t multiplier, int64_t caption) {
  if (multiplier == 0) return caption;
  return static_cast<int64_t>(
      std::clamp<__int128>(__int128{multiplier} * caption, INT64_MIN, INT64_MAX));
}

// One addend as the line shows it: "+3", " -3" or, for minus and a caption of 0, "-0".
std::string Addend(int32_t caption, bool minus) {
  if (!minus) return "+" + std::to_string(caption);
  if (caption == 0) return "-0";
  return " " + std::to_string(-int64_t{caption});
}

std::string ParamsLine(int64_t count, int64_t size, int32_t die_caption, bool die_minus,
                       int32_t roll_caption, bool roll_minus) {
  return "roll " + std::to_string(count) + "  " + std::to_string(size) + "-sided dice \r\r\n     " +
         Addend(die_caption, die_minus) + "/die      " + Addend(roll_caption, roll_minus) +
         "/roll ";
}

}  // namespace model

// What the panel's current selections and multiplier texts describe, read off the controls.
struct Described {
  int64_t count, size;
  int32_t die_caption;
  bool die_minus;
  int32_t roll_caption;
  bool roll_minus;
};

class Session {
 public:
  explicit Session(uint64_t seed) : rng_(seed) {}

  void Run(int steps) {
    for (int step = 0; step < steps && !::testing::Test::HasFatalFailure(); ++step) {
      step_ = step;
      Act();
      Check();
    }
  }

 private:
  MemorySite& site() { return panel_.site(); }
  CRollDlg& dlg() { return panel_.dlg(); }

  // An edit to type into; a hidden multiplier edit is first shown by its check box, as a user
  // would, so that most keystrokes land.
  int RandomEdit() {
    const int edits[] = {IDC_SIZE_MULT,  IDC_COUNT_MULT, IDC_SIZE_MULT,
                         IDC_COUNT_MULT, IDC_PARAMS,     IDC_RESULTS};
    const int id = edits[rng_.Below(std::size(edits))];
    if (!site().Item(id).Visible() && !rng_.OneIn(4))
      site().Click(id == IDC_SIZE_MULT ? IDC_SIZE_MULT_ON : IDC_COUNT_MULT_ON);
    return id;
  }
  int RandomControl() {
    const auto& controls = kRollDialog.controls;
    for (;;) {
      const int id = controls[rng_.Below(controls.size())].id;
      if (id != IDCANCEL) return id;  // Exit would end the session
    }
  }

  void Act() {
    rolled_ = false;
    cleared_ = false;
    handler_runs_ = 1;
    site().ClearMessages();
    results_before_ = site().Item(IDC_RESULTS).Text();
    switch (rng_.Below(12)) {
      case 0:
        site().Click(IDC_ROLL);
        rolled_ = true;
        break;
      case 1:
        if (rng_.OneIn(4)) {
          site().Click(IDC_CLEAR);
          cleared_ = true;
        }
        break;
      case 2:
      case 3: {
        const int id = RandomControl();
        site().Click(id);
        rolled_ = id == IDC_ROLL;
        cleared_ = id == IDC_CLEAR;
        break;
      }
      case 4: {
        const int checks[] = {IDC_SIZE_MULT_ON, IDC_COUNT_MULT_ON,  IDC_SIZE_COL_ON,
                              IDC_COUNT_COL_ON, IDC_DIE_ADD_COL_ON, IDC_ROLL_ADD_COL_ON};
        site().Click(checks[rng_.Below(std::size(checks))]);
        break;
      }
      case 5: {
        const Column& c = kColumns[rng_.Below(std::size(kColumns))];
        site().Click(c.first + static_cast<int>(rng_.Below(static_cast<size_t>(c.buttons))));
        break;
      }
      case 6:
        site().TypeKey(RandomEdit(), static_cast<char>(1 + rng_.Below(255)));
        break;
      case 7: {
        const std::string keys = RandomText(rng_);
        site().Type(RandomEdit(), keys);
        handler_runs_ = keys.size();
        break;
      }
      case 8:
        site().Paste(RandomEdit(), RandomText(rng_));
        break;
      case 9:
        if (rng_.OneIn(2)) {
          site().ClearEdit(RandomEdit());
        } else {
          site().Backspace(RandomEdit());
        }
        break;
      case 10:
        site().PlaceCaret(RandomEdit(), rng_.Below(8));
        break;
      default:
        site().SetClientSize({static_cast<int>(rng_.Below(80)), static_cast<int>(rng_.Below(80))});
        site().SetMinimized(rng_.OneIn(2));
        site().QueryDragIcon();
        break;
    }
  }

  int32_t CaptionOfSelected(const Column& c) {
    for (int k = 0; k < c.buttons; ++k)
      if (site().Item(c.first + k).Checked())
        return text::AtoiWrap(site().Item(c.first + k).Text());
    ADD_FAILURE() << "step " << step_ << ": no button selected in the column from " << c.first;
    return 0;
  }

  Described Describe(bool clamp) {
    auto mult = [&](int id) {
      const int64_t m = model::Multiplier(site().Item(id).Text());
      return clamp && model::AboveLimit(m) ? 250 : m;
    };
    return {model::DiceCount(model::Product(mult(IDC_COUNT_MULT), CaptionOfSelected(kColumns[1]))),
            model::DieSides(model::Product(mult(IDC_SIZE_MULT), CaptionOfSelected(kColumns[0]))),
            CaptionOfSelected(kColumns[2]),
            site().Item(IDC_DIE_MINUS).Checked(),
            CaptionOfSelected(kColumns[3]),
            site().Item(IDC_ROLL_MINUS).Checked()};
  }

  // The number in a right-aligned field such as "   -3.5000", read with "." whatever the
  // locale (std::stod would stop at the "." under a German one).
  static double NumberIn(std::string_view field) {
    field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
    double value = std::nan("");
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
  }

  void CheckRoll(const Described& d) {
    const std::string text = site().Item(IDC_RESULTS).Text();
    const ParsedResults r = ParseResults(text);
    ASSERT_TRUE(r.well_formed) << "step " << step_ << ": " << text.substr(0, 200);
    const int64_t count = d.count > 0 ? d.count : 0;
    ASSERT_EQ(static_cast<int64_t>(r.values.size()), count) << "step " << step_;
    const int64_t die_add = d.die_minus ? -int64_t{d.die_caption} : d.die_caption;
    const int64_t roll_add = d.roll_minus ? -int64_t{d.roll_caption} : d.roll_caption;
    // The generator gives 0..32767, so no die shows more than 32768.
    const int64_t bounded = std::clamp<int64_t>(d.size, -32768, 32768);
    const int64_t highest = bounded == 0 ? 1 : bounded < 0 ? -bounded : bounded;
    int64_t sum = 0;
    for (int64_t v : r.values) {
      EXPECT_GE(v - die_add, 1) << "step " << step_;
      EXPECT_LE(v - die_add, highest) << "step " << step_;
      sum += v;
    }
    EXPECT_EQ(std::stoll(r.total), sum + roll_add) << "step " << step_;
    EXPECT_EQ(r.total.size(), 10u);
    const double mean = count > 0 ? static_cast<double>(sum) / static_cast<double>(count) : 0.0;
    EXPECT_NEAR(NumberIn(r.average), mean, 0.00005 + 1e-9) << "step " << step_;
    EXPECT_EQ(r.average.find("nan"), std::string::npos);
    EXPECT_NE(r.average, "   -0.0000");
  }

  void Check() {
    if (rolled_) CheckRoll(Describe(true));
    // Messages only ever warn about a multiplier, which then reads "250".
    for (const tk::memory::ShownMessage& m : site().messages()) {
      EXPECT_EQ(m.caption, "Oh Oh");
      const bool count_box = m.text.starts_with("Dice Number Multiplier");
      EXPECT_TRUE(count_box || m.text.starts_with("Dice Multiplier")) << m.text;
      EXPECT_EQ(site().Item(count_box ? IDC_COUNT_MULT : IDC_SIZE_MULT).Text(), "250");
    }
    // One handler run warns at most twice: count, then size.
    EXPECT_LE(site().messages().size(), 2 * handler_runs_);
    // Only a roll or a clear changes the results.
    if (!rolled_ && !cleared_) {
      EXPECT_EQ(site().Item(IDC_RESULTS).Text(), results_before_) << "step " << step_;
    }
    if (cleared_) {
      EXPECT_EQ(site().Item(IDC_RESULTS).Text(), "") << "step " << step_;
    }

    for (int id : {IDC_SIZE_MULT, IDC_COUNT_MULT}) {
      EXPECT_FALSE(model::AboveLimit(model::Multiplier(site().Item(id).Text())))
          << "step " << step_ << ": " << site().Item(id).Text();
    }
    const Described d = Describe(false);
    EXPECT_EQ(site().Item(IDC_PARAMS).Text(),
              model::ParamsLine(d.count, d.size, d.die_caption, d.die_minus, d.roll_caption,
                                d.roll_minus))
        << "step " << step_;

    dlg().UpdateData(tk::TRUE);
    for (const Column& c : kColumns) {
      const int index = dlg().*c.index;
      EXPECT_TRUE(index >= 0 && index < c.buttons) << "step " << step_ << ": " << index;
    }
    for (int sign : {dlg().m_nDieSign, dlg().m_nRollSign}) EXPECT_TRUE(sign == 0 || sign == 1);
    for (int flag : {dlg().m_bSizeMult, dlg().m_bCountMult, dlg().m_bDieAddCol, dlg().m_bSizeCol,
                     dlg().m_bCountCol, dlg().m_bRollAddCol})
      EXPECT_TRUE(flag == 0 || flag == 1);
    EXPECT_EQ(site().Item(IDC_SIZE_MULT).Visible(), dlg().m_bSizeMult == 1);
    EXPECT_EQ(site().Item(IDC_DIE_ADD_FIRST).Visible(), dlg().m_bDieAddCol == 1);
  }

  Random rng_;
  OpenPanel panel_;
  int step_ = 0;
  bool rolled_ = false;
  bool cleared_ = false;
  size_t handler_runs_ = 1;  // at most this many handler runs in the step
  std::string results_before_;
};

TEST(RollDlgProperty, RandomSessionsKeepThePanelConsistent) {
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    Session(seed).Run(3000);
  }
}

}  // namespace
