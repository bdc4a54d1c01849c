// How long the largest ordinary roll takes: 250 x 20 dice of 250 x 100 sides.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/engine.h"
#include "panel/resource.h"
#include "panel/results_text.h"
#include "panel/roll_dlg.h"
#include "panel/roll_template.h"
#include "toolkit/memory/memory_window.h"

namespace {

using namespace res;

constexpr int64_t kDice = 250 * 20;
constexpr int kSides = 250 * 100;

// One tick per reading, so the dialog's seeding never waits.
int32_t g_ticks = 0;
int32_t SteppingClock() {
  return ++g_ticks;
}

// A whole roll as the user starts it: pull, 5000 dice, the text, push into the results box.
void BM_OnRollLargest(benchmark::State& state) {
  dice::TimeSources real =
      dice::SetTimeSources({SteppingClock, dice::SystemTimeSources().system_millis,
                            dice::SystemTimeSources().calendar_seconds});
  CRollDlg dlg(nullptr);
  tk::memory::MemorySite site(kRollDialog, dlg);
  dlg.Attach(site);
  site.Click(IDC_SIZE_MULT_ON);
  site.Click(IDC_COUNT_MULT_ON);
  site.ClearEdit(IDC_SIZE_MULT);
  site.Type(IDC_SIZE_MULT, "250");
  site.ClearEdit(IDC_COUNT_MULT);
  site.Type(IDC_COUNT_MULT, "250");
  site.Click(IDC_SIZE_FIRST + 11);   // 100
  site.Click(IDC_COUNT_FIRST + 11);  // 20
  for (auto _ : state) {
    site.Click(IDC_ROLL);
    benchmark::DoNotOptimize(site.Item(IDC_RESULTS).Text().size());
  }
  state.SetItemsProcessed(state.iterations() * kDice);
  state.counters["chars"] = static_cast<double>(dlg.m_strResults.size());
  dlg.Detach();
  dice::SetTimeSources(real);
}
BENCHMARK(BM_OnRollLargest)->Unit(benchmark::kMicrosecond);

// The results text alone for 5000 values already drawn.
void BM_ResultsTextLargest(benchmark::State& state) {
  dice::srand(1);
  std::vector<int64_t> values(kDice);
  for (int64_t& v : values) v = dice::RollDie(kSides) + 10;
  for (auto _ : state) {
    size_t next = 0;
    std::string text = panel::ResultsText(kDice, 10, [&] { return values[next++]; });
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations() * kDice);
}
BENCHMARK(BM_ResultsTextLargest)->Unit(benchmark::kMicrosecond);

// The results text built while drawing, as a roll builds it.
void BM_ResultsTextWithDice(benchmark::State& state) {
  dice::srand(1);
  for (auto _ : state) {
    std::string text = panel::ResultsText(kDice, 10, [] { return dice::RollDie(kSides) + 10; });
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations() * kDice);
}
BENCHMARK(BM_ResultsTextWithDice)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
