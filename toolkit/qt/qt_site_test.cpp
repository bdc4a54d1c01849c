// The Qt site on a small template of its own: widgets built late standing, tabbing and
// stacking as if built at once, the minimised window's picture, and how a modal run ends.
#include "toolkit/qt/qt_site.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "toolkit/icon.h"
#include "toolkit/qt/qt_test_util.h"
#include "toolkit/qt/sample_template.h"
#include "toolkit/qt/statics_layer.h"

namespace tk::qt {
namespace {

using namespace testing;

// Counts paints and, while minimised, paints `icon` centred as a dialog's paint handler does.
class SampleDialog : public CDialog {
 public:
  SampleDialog() : CDialog(kSampleDialog, nullptr) {}
  int paints = 0;
  HICON icon = nullptr;

 protected:
  bool OnEvent(Event event, int, HICON*) override {
    if (event != Event::Paint) return true;
    ++paints;
    if (!icon || !site()->IsIconic()) return false;
    const PixelSize client = site()->ClientSize();
    const PixelSize size = site()->SystemIconSize();
    site()->EraseIconBackground();
    site()->DrawIcon((client.width - size.width + 1) / 2, (client.height - size.height + 1) / 2,
                     icon);
    return true;
  }
};

class SampleWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    site_.reset(static_cast<QtSite*>(platform_.CreateSite(kSampleDialog, dialog_).release()));
    ASSERT_NE(site_, nullptr);
    dialog_.Attach(*site_);
  }
  void TearDown() override {
    dialog_.Detach();
    site_.reset();
  }
  void Show() {
    site_->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(site_->window()));
  }
  Control& ControlOf(int id) {
    return site_->At(static_cast<size_t>(IndexOfId(kSampleDialog, id)));
  }
  bool Built(int id) const {
    return site_->IsBuilt(static_cast<size_t>(IndexOfId(kSampleDialog, id)));
  }

  QtPlatform platform_;
  SampleDialog dialog_;
  std::unique_ptr<QtSite> site_;
};

// Controls hidden before the window shows get their widgets only once shown, and then stand,
// Tab and stack exactly as if every widget had been built with the window.
TEST_F(SampleWindow, ControlsShownLaterStandTabAndStackInTemplateOrder) {
  const int later[] = {kValueFirst, kValueFirst + 1, kValueLast, kAmount, kShown};
  for (int id : later) ControlOf(id).SetVisible(false);
  ControlOf(kValueFirst + 1).SetText("x");
  ControlOf(kValueFirst + 1).SetChecked(true);
  ControlOf(kValueLast).SetEnabled(false);
  ControlOf(kAmount).SetText("17");
  Show();
  for (int id : later) EXPECT_FALSE(Built(id)) << "id " << id;
  EXPECT_TRUE(Built(kPlus));
  // The window, once active, starts on its first tab stop that is shown.
  site_->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(site_->window()));
  EXPECT_EQ(QApplication::focusWidget(), site_->Widget(kPlus));
  for (int id : later) ControlOf(id).SetVisible(true);
  ControlOf(kValueLast).SetEnabled(true);

  // What was set while the widget did not exist is on it, and the group is one.
  auto* middle = qobject_cast<QPushButton*>(site_->Widget(kValueFirst + 1));
  EXPECT_EQ(middle->text(), QStringLiteral("x"));
  EXPECT_TRUE(middle->isChecked());
  EXPECT_EQ(ControlOf(kAmount).Text(), "17");
  QTest::mouseClick(site_->Widget(kValueLast), Qt::LeftButton);
  EXPECT_FALSE(middle->isChecked()) << "one exclusive group";

  const BaseUnits base = site_->base_units();
  std::vector<QWidget*> in_order{site_->statics()}, tab_stops;
  for (size_t i = 0; i < kSampleDialog.controls.size(); ++i) {
    const ControlTemplate& row = kSampleDialog.controls[i];
    if (StaticsLayer::Paints(row.kind)) continue;  // painted by the layer under them all
    QWidget* widget = site_->WidgetAt(i);
    EXPECT_TRUE(widget->isVisible()) << "template row " << i;
    EXPECT_EQ(widget->geometry(), ToQRect(row.rect, base)) << "template row " << i;
    in_order.push_back(widget);
    if (row.style & kTabStop) tab_stops.push_back(widget);
  }
  // The frames and captions lie under every control; the controls stack in template order.
  std::vector<QWidget*> stacked;  // bottom to top
  for (QObject* child : site_->window()->children())
    if (std::find(in_order.begin(), in_order.end(), child) != in_order.end())
      stacked.push_back(static_cast<QWidget*>(child));
  EXPECT_EQ(stacked, in_order);

  // Tab walks the stops of the keyboard model: the values once, at the chosen "20", the signs
  // at "+" (none chosen), then the box, the edits and the two buttons.
  std::vector<QWidget*> walk;
  for (int id :
       {int{kValueLast}, int{kPlus}, int{kEnable}, int{kAmount}, int{kShown}, int{kGo}, IDCANCEL})
    walk.push_back(site_->Widget(id));
  walk.front()->setFocus(Qt::TabFocusReason);
  std::vector<QWidget*> visited{QApplication::focusWidget()};
  for (size_t k = 1; k < walk.size(); ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(visited, walk) << "a radio group is one stop, at its chosen button";
  // Qt's own focus chain, which accessibility follows, meets the tab stops in the same order.
  std::vector<QWidget*> chained;
  QWidget* at = tab_stops.front();
  do {
    if (std::find(tab_stops.begin(), tab_stops.end(), at) != tab_stops.end()) chained.push_back(at);
    at = at->nextInFocusChain();
  } while (at != tab_stops.front() && chained.size() <= tab_stops.size());
  EXPECT_EQ(chained, tab_stops);
  walk.back()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), walk.front()) << "Tab wraps";
}

// Tab and Shift+Tab go round the tab stops in template order, a radio group once at its
// chosen button (its first usable one with none chosen), and pass over what is hidden or
// disabled; the arrow keys move and choose within a group, wrapping.
TEST_F(SampleWindow, TabGoesRoundTheTabStopsAndPassesOverHiddenAndDisabledOnes) {
  Show();
  site_->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(site_->window()));
  std::vector<QWidget*> expected;
  for (int id :
       {int{kValueFirst}, int{kPlus}, int{kEnable}, int{kAmount}, int{kShown}, int{kGo}, IDCANCEL})
    expected.push_back(site_->Widget(id));
  expected.front()->setFocus(Qt::TabFocusReason);
  std::vector<QWidget*> visited{QApplication::focusWidget()};
  for (size_t k = 1; k <= expected.size(); ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget());
  }
  std::vector<QWidget*> wrapped = expected;
  wrapped.push_back(expected.front());
  EXPECT_EQ(visited, wrapped);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), expected.back());

  // Up from "2" wraps to "20" and chooses it; Tab leaves the group, Shift+Tab comes back at
  // "20"; with "6" disabled and "20" hidden, Down from "2" stays where it is.
  site_->Widget(kValueFirst)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), site_->Widget(kValueLast));
  EXPECT_TRUE(ControlOf(kValueLast).Checked());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), site_->Widget(kPlus));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), site_->Widget(kValueLast));
  ControlOf(kValueFirst).SetChecked(true);
  ControlOf(kValueFirst + 1).SetEnabled(false);
  ControlOf(kValueLast).SetVisible(false);
  site_->Widget(kValueFirst)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), site_->Widget(kValueFirst));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), site_->Widget(kPlus));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), site_->Widget(kValueFirst));
}

// A 32 x 32 red square and a 16 x 16 green one.
const std::vector<uint32_t> kRed(32 * 32, 0xFFFF0000u);
const std::vector<uint32_t> kGreen(16 * 16, 0xFF00FF00u);
const IconImage kImages[] = {{32, kRed}, {16, kGreen}};
const IconResource kTestIcon{128, kImages};

TEST_F(SampleWindow, WindowIconAndTheCentredIconWhileMinimised) {
  dialog_.icon = &kTestIcon;
  site_->SetIcon(&kTestIcon, ICON_BIG);
  site_->SetIcon(&kTestIcon, ICON_SMALL);
  EXPECT_TRUE(site_->window()->windowIcon().availableSizes().contains(QSize(32, 32)));
  EXPECT_TRUE(site_->window()->windowIcon().availableSizes().contains(QSize(16, 16)));
  EXPECT_EQ(site_->SystemIconSize().width, 32);

  Show();
  EXPECT_FALSE(site_->IsIconic());
  const QPoint middle = site_->window()->rect().center();
  EXPECT_NE(site_->window()->grab().toImage().pixel(middle), 0xFFFF0000u);
  EXPECT_GT(dialog_.paints, 0);

  site_->window()->setWindowState(Qt::WindowMinimized);
  EXPECT_TRUE(site_->IsIconic());
  const QImage minimised = site_->window()->grab().toImage();
  EXPECT_EQ(minimised.pixel(middle), 0xFFFF0000u);
  // The controls are covered: the corner and a button show the window's own surface.
  const QColor surface = site_->window()->palette().color(QPalette::Window);
  EXPECT_EQ(minimised.pixel(4, 4), surface.rgb());
  EXPECT_EQ(minimised.pixel(site_->Widget(kGo)->geometry().center()), surface.rgb());

  site_->window()->setWindowState(Qt::WindowNoState);
  EXPECT_FALSE(site_->IsIconic());
  EXPECT_NE(site_->window()->grab().toImage().pixel(middle), 0xFFFF0000u);
}

// --- modal running: how the window ends ---

// Notes every event but paints, may refuse the cancel command, and may end while it starts.
class ModalDialog : public CDialog {
 public:
  ModalDialog() : CDialog(kSampleDialog, nullptr) {}
  struct Seen {
    Event event;
    int id;
    friend bool operator==(const Seen&, const Seen&) = default;
  };
  std::vector<Seen> seen;
  int paints = 0;
  bool allow_cancel = true;  // false: the cancel command leaves the window open
  int end_in_init = -1;      // >= 0: OnInitDialog ends the dialog with this code

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    if (end_in_init >= 0) EndDialog(end_in_init);
    return TRUE;
  }
  bool OnEvent(Event event, int id, HICON*) override {
    if (event == Event::Paint)
      ++paints;
    else
      seen.push_back({event, id});
    return false;
  }
  void OnCancel() override {
    if (allow_cancel) CDialog::OnCancel();
  }
};

void PrintTo(const ModalDialog::Seen& s, std::ostream* os) {
  *os << "{event " << static_cast<int>(s.event) << ", id " << s.id << "}";
}

class ModalRun : public ::testing::Test {
 protected:
  void SetUp() override { SetCurrentPlatform(&platform_); }
  void TearDown() override { SetCurrentPlatform(nullptr); }

  // Runs `dialog` modally while `script` works its window.
  int Run(ModalDialog& dialog, std::function<void(QtSite&)> script) {
    return RunWith(dialog, std::move(script), [&dialog] { return dialog.DoModal(); });
  }

  QtPlatform platform_;
};

TEST_F(ModalRun, ExitEscAndTheCloseButtonAllEndThroughTheCancelCommand) {
  using Seen = ModalDialog::Seen;
  struct Case {
    const char* how;
    std::function<void(QtSite&)> act;
    Seen expected;
  };
  const Case cases[] = {
      {"Exit",
       [](QtSite& s) { QTest::mouseClick(s.Widget(IDCANCEL), Qt::LeftButton); },
       {Event::Clicked, IDCANCEL}},
      {"Alt+X",
       [](QtSite& s) {
         Activate(s);
         QTest::keyClick(s.window(), Qt::Key_X, Qt::AltModifier);
       },
       {Event::Clicked, IDCANCEL}},
      {"Esc",
       [](QtSite& s) { QTest::keyClick(s.Widget(kPlus), Qt::Key_Escape); },
       {Event::Command, IDCANCEL}},
      {"close button", [](QtSite& s) { s.window()->close(); }, {Event::Command, IDCANCEL}},
  };
  for (const Case& c : cases) {
    ModalDialog dialog;
    EXPECT_EQ(Run(dialog, c.act), IDCANCEL) << c.how;
    ASSERT_FALSE(dialog.seen.empty()) << c.how;
    EXPECT_EQ(dialog.seen.back(), c.expected) << c.how;
    EXPECT_EQ(dialog.site(), nullptr) << c.how;
  }
}

TEST_F(ModalRun, EscAndCloseLeaveTheWindowOpenWhenTheCancelCommandDoes) {
  using Seen = ModalDialog::Seen;
  ModalDialog dialog;
  dialog.allow_cancel = false;
  bool open_after_esc = false;
  bool open_after_close = false;
  const int code = Run(dialog, [&](QtSite& s) {
    QTest::keyClick(s.Widget(kPlus), Qt::Key_Escape);
    open_after_esc = s.window()->isVisible();
    s.window()->close();
    open_after_close = s.window()->isVisible();
    dialog.EndDialog(7);
  });
  EXPECT_EQ(code, 7);
  EXPECT_TRUE(open_after_esc);
  EXPECT_TRUE(open_after_close);
  const std::vector<Seen> expected = {{Event::Command, IDCANCEL}, {Event::Command, IDCANCEL}};
  EXPECT_EQ(dialog.seen, expected);
}

TEST_F(ModalRun, F1AsksForHelpAndLeavesTheWindowOpen) {
  using Seen = ModalDialog::Seen;
  ModalDialog dialog;
  bool open = false;
  const int code = Run(dialog, [&](QtSite& s) {
    Activate(s);
    QTest::keyClick(s.Widget(kPlus), Qt::Key_F1);
    open = s.window()->isVisible();
    QTest::keyClick(s.Widget(kPlus), Qt::Key_Escape);
  });
  EXPECT_EQ(code, IDCANCEL);
  EXPECT_TRUE(open);
  const std::vector<Seen> expected = {{Event::Command, ID_HELP}, {Event::Command, IDCANCEL}};
  EXPECT_EQ(dialog.seen, expected);
}

TEST_F(ModalRun, ADialogEndedWhileItStartsIsNeverShown) {
  ModalDialog dialog;
  dialog.end_in_init = 5;
  bool script_ran = false;
  EXPECT_EQ(Run(dialog, [&](QtSite&) { script_ran = true; }), 5);
  EXPECT_FALSE(script_ran);
  EXPECT_EQ(dialog.paints, 0);
}

TEST_F(ModalRun, WithoutAPlatformTheDialogCannotBeCreated) {
  SetCurrentPlatform(nullptr);
  ModalDialog dialog;
  EXPECT_EQ(dialog.DoModal(), -1);
}

}  // namespace
}  // namespace tk::qt
