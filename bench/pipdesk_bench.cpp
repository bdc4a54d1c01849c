// pipdesk's roll on the real Qt window: a click of Roll 'em until the results box has taken the
// new text and painted it. 5000 dice (count multiplier 250 on the count button "20") of six
// sides, and of 25000 sides (size multiplier 250 on "100"), the largest roll in ordinary use.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>
#include <string>

#include "app/icon.h"
#include "panel/resource.h"
#include "panel/roll_dlg.h"
#include "toolkit/icon.h"
#include "toolkit/qt/qt_site.h"

namespace {

using namespace res;

// The panel open in its window, set up for 250 x 20 dice of `size_mult` x the size caption.
class OpenPanel {
 public:
  OpenPanel(int size_button, const char* size_mult) {
    site_.reset(
        static_cast<tk::qt::QtSite*>(platform_.CreateSite(dlg_.Template(), dlg_).release()));
    dlg_.Attach(*site_);
    site_->window()->show();
    QApplication::processEvents();
    Widget<QPushButton>(IDC_COUNT_LAST)->click();
    Widget<QPushButton>(IDC_SIZE_FIRST + size_button)->click();
    Widget<QLineEdit>(IDC_COUNT_MULT)->setText(QStringLiteral("250"));
    Widget<QLineEdit>(IDC_SIZE_MULT)->setText(QString::fromLatin1(size_mult));
  }
  ~OpenPanel() {
    dlg_.Detach();
    site_.reset();
  }
  template <class W>
  W* Widget(int id) {
    return qobject_cast<W*>(site_->Widget(id));
  }

 private:
  CRollDlg dlg_;
  tk::qt::QtPlatform platform_;
  std::unique_ptr<tk::qt::QtSite> site_;
};

void RollUntilShown(benchmark::State& state, int size_button, const char* size_mult) {
  OpenPanel panel(size_button, size_mult);
  auto* roll = panel.Widget<QPushButton>(IDC_ROLL);
  auto* results = panel.Widget<QPlainTextEdit>(IDC_RESULTS);
  for (auto _ : state) {
    roll->click();
    results->viewport()->repaint();
  }
  state.counters["chars"] = static_cast<double>(results->document()->characterCount());
  state.counters["lines"] = results->document()->blockCount();
}

void BM_Roll5000SixSidedDice(benchmark::State& state) {
  RollUntilShown(state, 3, "1");  // "6"
}
void BM_Roll5000DiceOf25000Sides(benchmark::State& state) {
  RollUntilShown(state, 11, "250");  // "100" x 250
}
BENCHMARK(BM_Roll5000SixSidedDice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Roll5000DiceOf25000Sides)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  tk::RegisterIcon(&kMainframeIcon);
  int qt_argc = 1;
  std::string name = "pipdesk_bench";
  char* qt_argv[] = {name.data(), nullptr};
  QApplication app(qt_argc, qt_argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
