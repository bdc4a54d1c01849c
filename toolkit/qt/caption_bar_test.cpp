// The caption bar of our own, forced on over the offscreen platform: the window is the bar
// plus the client area the panel has without it, the bar offers a close button only, and that
// button asks the dialog's cancel command as the platform's close button does; a minimise box
// brings a minimise button.
#include "toolkit/qt/caption_bar.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

#include "toolkit/qt/qt_site.h"
#include "toolkit/qt/qt_test_util.h"
#include "toolkit/qt/sample_template.h"

namespace tk::qt {
namespace {

using namespace testing;

// The sample dialog with a minimise box.
const DialogTemplate& MinimisableSample() {
  static const DialogTemplate tmpl = [] {
    DialogTemplate t = kSampleDialog;
    t.style |= kWsMinimizeBox;
    return t;
  }();
  return tmpl;
}

// Counts its cancel commands, and ends on one only when allowed to.
class CancelDialog : public CDialog {
 public:
  CancelDialog() : CDialog(kSampleDialog, nullptr) {}
  int cancels = 0;
  bool allow_cancel = true;

 protected:
  void OnCancel() override {
    ++cancels;
    if (allow_cancel) CDialog::OnCancel();
  }
};

class CaptionBarOn : public ::testing::Test {
 protected:
  void SetUp() override {
    ForceCaptionBar(true);
    SetCurrentPlatform(&platform_);
  }
  void TearDown() override {
    SetCurrentPlatform(nullptr);
    ForceCaptionBar(false);
  }
  // A site for `dialog` made with the bar forced on or off.
  std::unique_ptr<QtSite> Make(CDialog& dialog, bool bar,
                               const DialogTemplate& tmpl = kSampleDialog) {
    ForceCaptionBar(bar);
    std::unique_ptr<QtSite> site(
        static_cast<QtSite*>(platform_.CreateSite(tmpl, dialog).release()));
    ForceCaptionBar(true);
    return site;
  }
  static CaptionBar* BarOf(QtSite& site) { return site.window()->findChild<CaptionBar*>(); }

  QtPlatform platform_;
};

TEST_F(CaptionBarOn, SitsAboveTheClientAreaThePanelHasWithoutIt) {
  CDialog plain_dialog(kSampleDialog, nullptr), barred_dialog(kSampleDialog, nullptr);
  auto plain = Make(plain_dialog, false);
  auto barred = Make(barred_dialog, true);
  ASSERT_TRUE(plain && barred);
  EXPECT_EQ(BarOf(*plain), nullptr);
  EXPECT_FALSE(plain->window()->windowFlags().testFlag(Qt::FramelessWindowHint));
  CaptionBar* bar = BarOf(*barred);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(barred->window()->windowFlags().testFlag(Qt::FramelessWindowHint));

  const int bar_height = CaptionBar::HeightFor(barred->window());
  EXPECT_GE(bar_height, 18);
  EXPECT_EQ(bar->geometry(), QRect(0, 0, plain->window()->width(), bar_height));
  EXPECT_EQ(barred->ClientSize().width, plain->ClientSize().width);
  EXPECT_EQ(barred->ClientSize().height, plain->ClientSize().height);
  EXPECT_EQ(barred->window()->size(), plain->window()->size() + QSize(0, bar_height));
  // Every control stands where it stands without the bar, moved down by the bar's height.
  for (size_t i = 0; i < kSampleDialog.controls.size(); ++i) {
    QWidget* before = plain->WidgetAt(i);
    QWidget* after = barred->WidgetAt(i);
    EXPECT_EQ(after->geometry(), before->geometry()) << kSampleDialog.controls[i].name;
    EXPECT_EQ(after->mapTo(barred->window(), QPoint(0, 0)),
              before->mapTo(plain->window(), QPoint(0, 0)) + QPoint(0, bar_height))
        << kSampleDialog.controls[i].name;
  }
}

TEST_F(CaptionBarOn, ShowsTheCaptionAndOffersNamedButtonsButNoMaximise) {
  struct Case {
    const DialogTemplate* tmpl;
    std::vector<QString> names;  // the bar's buttons, left to right
  };
  const Case cases[] = {{&kSampleDialog, {"Close"}}, {&MinimisableSample(), {"Minimise", "Close"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names.size());
    CDialog dialog(*c.tmpl, nullptr);
    auto site = Make(dialog, true, *c.tmpl);
    CaptionBar* bar = BarOf(*site);
    ASSERT_NE(bar, nullptr);
    site->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(site->window()));

    QList<QAbstractButton*> buttons = bar->findChildren<QAbstractButton*>();
    std::sort(buttons.begin(), buttons.end(),
              [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    std::vector<QString> names;
    int left = bar->width() / 2;  // every button stands in the right half, apart
    for (QAbstractButton* button : buttons) {
      QAccessibleInterface* access = QAccessible::queryAccessibleInterface(button);
      ASSERT_NE(access, nullptr);
      EXPECT_EQ(access->role(), QAccessible::Button);
      names.push_back(access->text(QAccessible::Name));
      EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
      EXPECT_FALSE(qobject_cast<QPushButton*>(button)->autoDefault());
      EXPECT_TRUE(bar->rect().contains(button->geometry()));
      EXPECT_GT(button->x(), left);
      left = button->geometry().right();
    }
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(buttons.back(), bar->close_button());

    // The bar names the window with its caption exactly as set, and follows a new one.
    EXPECT_EQ(bar->accessibleName(), QStringLiteral("Sample"));
    site->window()->setWindowTitle(QStringLiteral("Sample  two   blanks"));
    EXPECT_EQ(bar->accessibleName(), QStringLiteral("Sample  two   blanks"));
    const QImage face = bar->grab().toImage();
    EXPECT_EQ(face.pixelColor(face.width() / 2, 1), bar->palette().color(QPalette::Highlight))
        << "the bar is drawn active when its window is";
  }
}

TEST_F(CaptionBarOn, MinimiseButtonMinimisesTheWindow) {
  CDialog dialog(MinimisableSample(), nullptr);
  auto site = Make(dialog, true, MinimisableSample());
  site->window()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(site->window()));
  ASSERT_NE(BarOf(*site)->minimise_button(), nullptr);
  EXPECT_FALSE(site->IsIconic());
  QTest::mouseClick(BarOf(*site)->minimise_button(), Qt::LeftButton);
  EXPECT_TRUE(site->IsIconic());
}

TEST_F(CaptionBarOn, CloseButtonAsksTheCancelCommand) {
  struct Case {
    bool allow_cancel;
    int expected_code;  // the modal run's result
    bool open_after;    // the window is still up after the click
  };
  const Case cases[] = {{true, IDCANCEL, false}, {false, 7, true}};
  for (const Case& c : cases) {
    CancelDialog dialog;
    dialog.allow_cancel = c.allow_cancel;
    bool open_after = false;
    const int code = RunWith(
        dialog,
        [&](QtSite& site) {
          CaptionBar* bar = BarOf(site);
          ASSERT_NE(bar, nullptr);
          QTest::mouseClick(bar->close_button(), Qt::LeftButton);
          open_after = site.window()->isVisible();
          if (open_after) dialog.EndDialog(7);
        },
        [&dialog] { return dialog.DoModal(); });
    EXPECT_EQ(code, c.expected_code) << c.allow_cancel;
    EXPECT_EQ(dialog.cancels, 1) << c.allow_cancel;
    EXPECT_EQ(open_after, c.open_after) << c.allow_cancel;
  }
}

TEST_F(CaptionBarOn, PressOnTheBarWithoutACompositorMoveLeavesTheWindowWhereItIs) {
  CDialog dialog(kSampleDialog, nullptr);
  auto site = Make(dialog, true);
  site->window()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(site->window()));
  const QPoint at = site->window()->pos();
  QTest::mouseClick(BarOf(*site), Qt::LeftButton, {}, QPoint(30, 5));
  EXPECT_EQ(site->window()->pos(), at);
  EXPECT_TRUE(site->window()->isVisible());
}

// A message box gets the bar too, with a close button only, its text and its OK button below
// the bar; the bar's Close ends the box as OK does. With the bar off it keeps the platform's
// decoration.
TEST_F(CaptionBarOn, MessageBoxHasTheBarWithCloseOnly) {
  for (const bool bar_on : {true, false}) {
    SCOPED_TRACE(bar_on ? "bar on" : "bar off");
    CDialog dialog(kSampleDialog, nullptr);
    auto site = Make(dialog, true);
    ForceCaptionBar(bar_on);
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      seen = true;
      auto* bar = box->findChild<CaptionBar*>();
      EXPECT_EQ(box->windowFlags().testFlag(Qt::FramelessWindowHint), bar_on);
      if (!bar_on) {
        EXPECT_EQ(bar, nullptr);
        box->button(QMessageBox::Ok)->click();
        return;
      }
      ASSERT_NE(bar, nullptr);
      EXPECT_EQ(bar->accessibleName(), QStringLiteral("Oh Oh"));
      EXPECT_EQ(bar->minimise_button(), nullptr);
      EXPECT_EQ(bar->findChildren<QAbstractButton*>().size(), 1);
      EXPECT_EQ(bar->geometry(), QRect(0, 0, box->width(), CaptionBar::HeightFor(box)));
      QLabel* text = nullptr;
      for (QLabel* label : box->findChildren<QLabel*>())
        if (label->text() == box->text()) text = label;
      for (QWidget* below :
           {static_cast<QWidget*>(text), static_cast<QWidget*>(box->button(QMessageBox::Ok))}) {
        ASSERT_NE(below, nullptr);
        EXPECT_GE(below->mapTo(box, QPoint(0, 0)).y(), bar->height());
      }
      QTest::mouseClick(bar->close_button(), Qt::LeftButton);
    });
    EXPECT_EQ(site->ShowMessage("Dice Multiplier must be between 1 and 250", "Oh Oh", 0), IDOK);
    EXPECT_TRUE(seen);
    ForceCaptionBar(true);
  }
}

}  // namespace
}  // namespace tk::qt
