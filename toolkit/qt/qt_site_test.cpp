// The Qt site on a small template of its own: widgets built late standing, tabbing and
// stacking as if built at once, and the minimised window's picture.
#include "toolkit/qt/qt_site.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <vector>

#include "toolkit/icon.h"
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
    EXPECT_EQ(widget->geometry(), ToPixels(row.rect, base)) << "template row " << i;
    in_order.push_back(widget);
    if (row.style & kTabStop) tab_stops.push_back(widget);
  }
  // The frames and captions lie under every control; the controls stack in template order.
  std::vector<QWidget*> stacked;  // bottom to top
  for (QObject* child : site_->window()->children())
    if (std::find(in_order.begin(), in_order.end(), child) != in_order.end())
      stacked.push_back(static_cast<QWidget*>(child));
  EXPECT_EQ(stacked, in_order);

  tab_stops.front()->setFocus(Qt::TabFocusReason);
  std::vector<QWidget*> visited{QApplication::focusWidget()};
  for (size_t k = 1; k < tab_stops.size(); ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(visited, tab_stops) << "every tab stop, each radio button too";
  // Qt's own focus chain, which accessibility follows, meets the tab stops in the same order.
  std::vector<QWidget*> chained;
  QWidget* at = tab_stops.front();
  do {
    if (std::find(tab_stops.begin(), tab_stops.end(), at) != tab_stops.end()) chained.push_back(at);
    at = at->nextInFocusChain();
  } while (at != tab_stops.front() && chained.size() <= tab_stops.size());
  EXPECT_EQ(chained, tab_stops);
  tab_stops.back()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), tab_stops.front()) << "Tab wraps";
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

}  // namespace
}  // namespace tk::qt
