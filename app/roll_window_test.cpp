// The panel's template built as a Qt window, driven with real input events: how the program's
// own window comes out on the Qt realisation (widget kinds, geometry, captions, exchange,
// signals, palettes, message boxes). The realisation's own tests are in toolkit/qt.
#include "toolkit/qt/qt_site.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "panel/resource.h"
#include "panel/roll_template.h"
#include "toolkit/qt/chosen_colors.h"
#include "toolkit/qt/classic_widgets.h"
#include "toolkit/qt/qt_icon.h"
#include "toolkit/qt/qt_test_util.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/statics_layer.h"

namespace tk::qt {
namespace {

using namespace res;
using testing::BoxWatcher;

constexpr const char* kDefaultParams = "roll 1  6-sided dice \r\r\n     +0/die      +0/roll ";

struct Seen {
  Event event;
  int id;
  friend bool operator==(const Seen&, const Seen&) = default;
};

void PrintTo(const Seen& s, std::ostream* os) {
  *os << "{event " << static_cast<int>(s.event) << ", id " << s.id << "}";
}

// A dialog over the panel's template that records every event reaching its routing table and
// exchanges a few fields like the panel does; events then take the base's own way.
class RecordingDialog : public CDialog {
 public:
  RecordingDialog() : CDialog(kRollDialog, nullptr) {}

  std::vector<Seen> seen;
  int paints = 0;
  CString size_mult = "1";
  CString params = kDefaultParams;
  CString results;
  int size = 3;
  int die_sign = 0;
  int size_col = 1;
  bool exchange = true;  // false: the controls stay as the template made them
  std::function<void(Event, int)> on_event;

  using CDialog::UpdateData;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    if (!exchange) return;
    DDX_Text(pDX, IDC_SIZE_MULT, size_mult);
    DDX_Text(pDX, IDC_PARAMS, params);
    DDX_Text(pDX, IDC_RESULTS, results);
    DDX_Radio(pDX, IDC_SIZE_FIRST, size);
    DDX_Radio(pDX, IDC_DIE_PLUS, die_sign);
    DDX_Check(pDX, IDC_SIZE_COL_ON, size_col);
  }
  bool OnEvent(Event event, int id, HICON*) override {
    if (event == Event::Paint)
      ++paints;
    else
      seen.push_back({event, id});
    if (on_event) on_event(event, id);
    return false;
  }
};

// The panel's template as an open Qt window.
class QtWindow : public ::testing::Test {
 protected:
  void Open() {
    std::unique_ptr<DialogSite> made = platform_.CreateSite(dialog_.Template(), dialog_);
    ASSERT_NE(made, nullptr);
    site_.reset(static_cast<QtSite*>(made.release()));
    dialog_.Attach(*site_);
    site_->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(site_->window()));
  }
  void OpenActive() {
    Open();
    site_->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(site_->window()));
  }
  void TearDown() override {
    dialog_.Detach();
    site_.reset();
  }

  template <class W>
  W* As(int id) const {
    return qobject_cast<W*>(site_->Widget(id));
  }
  Control& ControlOf(int id) { return site_->At(static_cast<size_t>(IndexOfId(kRollDialog, id))); }
  static QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
  }
  // The number in the statics layer of the frame or caption at template index `index`.
  size_t ItemOf(size_t index) const {
    StaticsLayer* layer = site_->statics();
    for (size_t item = 0; item < layer->size(); ++item)
      if (&layer->Row(item) == &kRollDialog.controls[index]) return item;
    ADD_FAILURE() << "template row " << index << " is not in the statics layer";
    return 0;
  }
  // The frame or caption at template index `index` as assistive tools see it.
  QAccessibleInterface* AccessibleItem(size_t index) const {
    QAccessibleInterface* layer = QAccessible::queryAccessibleInterface(site_->statics());
    return layer ? layer->child(static_cast<int>(ItemOf(index))) : nullptr;
  }

  QtPlatform platform_;
  RecordingDialog dialog_;
  std::unique_ptr<QtSite> site_;
};

// --- the window as the template builds it ---

TEST_F(QtWindow, EveryControlStandsWhereItsRowSaysWithItsCaptionAndName) {
  dialog_.exchange = false;
  Open();
  const BaseUnits base = site_->base_units();
  for (size_t i = 0; i < kRollDialog.controls.size(); ++i) {
    const ControlTemplate& row = kRollDialog.controls[i];
    SCOPED_TRACE(::testing::Message() << "template row " << i << " id " << row.id);
    EXPECT_EQ(site_->At(i).Text(), row.kind == ControlKind::Edit ? "" : CString(row.caption));
    EXPECT_FALSE(site_->At(i).Checked());
    if (StaticsLayer::Paints(row.kind)) {
      // A frame or caption is painted by the layer under the other controls: it stands at its
      // rectangle and assistive tools read it as a grouping or static text with its name.
      StaticsLayer* layer = site_->statics();
      ASSERT_NE(layer, nullptr);
      EXPECT_EQ(site_->WidgetAt(i), layer);
      EXPECT_EQ(layer->geometry(), site_->window()->rect());
      EXPECT_EQ(layer->Rect(ItemOf(i)), ToQRect(row.rect, base));
      EXPECT_TRUE(layer->Shown(ItemOf(i)));
      EXPECT_TRUE(layer->Enabled(ItemOf(i)));
      EXPECT_EQ(layer->focusPolicy(), Qt::NoFocus);
      QAccessibleInterface* item = AccessibleItem(i);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->text(QAccessible::Name), ToQString(AccessibleNameOf(kRollDialog, i)));
      EXPECT_FALSE(item->text(QAccessible::Name).isEmpty());
      EXPECT_EQ(item->role(), row.kind == ControlKind::GroupBox ? QAccessible::Grouping
                                                                : QAccessible::StaticText);
      EXPECT_FALSE(item->state().invisible);
      const QRect place = ToQRect(row.rect, base);
      EXPECT_EQ(item->rect(), QRect(site_->window()->mapToGlobal(place.topLeft()), place.size()));
      EXPECT_EQ(item->parent(), QAccessible::queryAccessibleInterface(layer));
      continue;
    }
    QWidget* widget = site_->WidgetAt(i);
    EXPECT_EQ(widget->geometry(), ToQRect(row.rect, base));
    EXPECT_TRUE(widget->isVisible());
    EXPECT_TRUE(widget->isEnabled());
    EXPECT_EQ(widget->objectName(), ToQString(row.name));
    EXPECT_FALSE(AccessibleName(widget).isEmpty());
    if (row.kind != ControlKind::CheckBox) {  // a check box reads what it shows (pipdesk_test)
      EXPECT_EQ(AccessibleName(widget), ToQString(AccessibleNameOf(kRollDialog, i)));
    }

    switch (row.kind) {
      case ControlKind::GroupBox:
      case ControlKind::Static:
        break;
      case ControlKind::RadioButton: {
        auto* button = qobject_cast<QPushButton*>(widget);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isCheckable());
        // Value buttons carry the double border; sign buttons are plain.
        EXPECT_EQ(dynamic_cast<FramedButton*>(button) != nullptr, row.ex_style != 0);
        ASSERT_NE(button->group(), nullptr);
        EXPECT_TRUE(button->group()->exclusive());
        EXPECT_EQ(button->group()->id(button), row.id);
        break;
      }
      case ControlKind::CheckBox:
        ASSERT_NE(qobject_cast<QCheckBox*>(widget), nullptr);
        EXPECT_EQ(widget->layoutDirection(),
                  (row.style & kLeftText) ? Qt::RightToLeft : Qt::LeftToRight);
        break;
      case ControlKind::PushButton: {
        auto* button = qobject_cast<QPushButton*>(widget);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isCheckable());
        break;
      }
      case ControlKind::Edit:
        if (row.style & kMultiLine)
          EXPECT_NE(qobject_cast<QPlainTextEdit*>(widget), nullptr);
        else
          EXPECT_NE(qobject_cast<QLineEdit*>(widget), nullptr);
        break;
    }
  }
}

TEST_F(QtWindow, RadioGroupsAreTheDerivedOnesWithControlIds) {
  Open();
  struct Case {
    int first, last;
  };
  const Case groups[] = {{IDC_SIZE_FIRST, IDC_SIZE_LAST},
                         {IDC_COUNT_FIRST, IDC_COUNT_LAST},
                         {IDC_DIE_ADD_FIRST, IDC_DIE_ADD_LAST},
                         {IDC_ROLL_ADD_FIRST, IDC_ROLL_ADD_LAST}};
  for (const Case& g : groups) {
    QButtonGroup* group = site_->GroupOf(g.first);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->buttons().size(), g.last - g.first + 1) << g.first;
    for (int id = g.first; id <= g.last; ++id) EXPECT_EQ(site_->GroupOf(id), group) << id;
  }
  // Each sign pair is a group of its own; the Clear button inside the per-roll run is none of it.
  EXPECT_EQ(site_->GroupOf(IDC_DIE_MINUS), site_->GroupOf(IDC_DIE_PLUS));
  EXPECT_EQ(site_->GroupOf(IDC_ROLL_MINUS), site_->GroupOf(IDC_ROLL_PLUS));
  EXPECT_NE(site_->GroupOf(IDC_ROLL_PLUS), site_->GroupOf(IDC_DIE_PLUS));
  EXPECT_EQ(site_->GroupOf(IDC_ROLL_PLUS)->buttons().size(), 2);
  EXPECT_EQ(site_->GroupOf(IDC_CLEAR), nullptr);
}

TEST_F(QtWindow, EachKindOfControlIsConfiguredForItsJob) {
  Open();
  // Multiplier edit: one line with a border, digits only.
  auto* mult = As<QLineEdit>(IDC_SIZE_MULT);
  ASSERT_NE(mult, nullptr);
  EXPECT_TRUE(mult->hasFrame());
  EXPECT_FALSE(mult->isReadOnly());
  ASSERT_NE(mult->validator(), nullptr);

  // Parameters line: read-only, borderless, no wrapping, no scroll bars.
  auto* params = As<QPlainTextEdit>(IDC_PARAMS);
  ASSERT_NE(params, nullptr);
  EXPECT_TRUE(params->isReadOnly());
  EXPECT_EQ(params->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(params->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(params->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(params->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

  // Results box: read-only with both scroll bars and no wrapping.
  auto* results = As<QPlainTextEdit>(IDC_RESULTS);
  ASSERT_NE(results, nullptr);
  EXPECT_TRUE(results->isReadOnly());
  EXPECT_EQ(results->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(results->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(results->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(results->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

  // Push buttons answer Alt and their mnemonic.
  const std::pair<int, QKeySequence> mnemonics[] = {{IDC_ROLL, QKeySequence(Qt::ALT | Qt::Key_R)},
                                                    {IDCANCEL, QKeySequence(Qt::ALT | Qt::Key_X)},
                                                    {IDC_CLEAR, QKeySequence(Qt::ALT | Qt::Key_C)}};
  for (const auto& [id, keys] : mnemonics) EXPECT_EQ(As<QPushButton>(id)->shortcut(), keys) << id;

  // The multiplier checks carry no caption; the vertical caption shows six lines.
  EXPECT_TRUE(As<QCheckBox>(IDC_SIZE_MULT_ON)->text().isEmpty());
  const size_t vertical = ItemOf(kRollDialog.controls.size() - 1);
  EXPECT_EQ(site_->statics()->Text(vertical), QStringLiteral("E\nn\na\nb\nl\ne"));
}

TEST_F(QtWindow, CaptionsFitInsideTheirControls) {
  Open();
  const QFontMetrics metrics(site_->font());
  for (size_t i = 0; i < kRollDialog.controls.size(); ++i) {
    const ControlTemplate& row = kRollDialog.controls[i];
    QWidget* widget = site_->WidgetAt(i);
    const QRect place = ToQRect(row.rect, site_->base_units());
    SCOPED_TRACE(::testing::Message() << "template row " << i << " \"" << row.caption << "\"");
    const QString text = ToQString(WithoutMnemonic(row.caption));
    if (text.isEmpty()) continue;
    const QRect needed = metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft, text);
    switch (row.kind) {
      case ControlKind::Static:
        EXPECT_LE(needed.width(), place.width());
        EXPECT_LE(needed.height(), place.height());
        break;
      case ControlKind::GroupBox:
        EXPECT_LE(needed.width() + metrics.averageCharWidth(), place.width());
        break;
      case ControlKind::CheckBox: {
        QStyleOptionButton option;
        option.initFrom(widget);
        const QRect label =
            widget->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, widget);
        EXPECT_LE(needed.width(), label.width());
        EXPECT_GE(label.left(), 0);
        break;
      }
      case ControlKind::RadioButton:
      case ControlKind::PushButton: {
        const int border = dynamic_cast<FramedButton*>(widget) ? FramedButton::kBorder : 0;
        EXPECT_LE(needed.width() + 2 * border, widget->width());
        EXPECT_LE(metrics.height() + 2 * border, widget->height() + 2);
        break;
      }
      case ControlKind::Edit:
        break;
    }
  }
  // The two lines of the parameters line fit its height.
  EXPECT_LE(2 * metrics.lineSpacing(), As<QPlainTextEdit>(IDC_PARAMS)->viewport()->height());
}

TEST_F(QtWindow, FixedSizeMinimisableWindowWithTheTemplateCaption) {
  Open();
  QDialog* window = site_->window();
  EXPECT_EQ(window->windowTitle(), ToQString(kRollDialog.caption));
  EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Pipdesk  v1.2     ")));
  const QSize size = ToQRect(DlgRect{0, 0, 254, 210}, site_->base_units()).size();
  EXPECT_EQ(window->size(), size);
  EXPECT_EQ(window->minimumSize(), size);
  EXPECT_EQ(window->maximumSize(), size);
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);  // a top-level window of its own
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::MSWindowsFixedSizeDialogHint);
}

// --- exchange between the window layer and the widgets ---

TEST_F(QtWindow, PanelLineBreaksShowAsLinesAndAPullThenPushRewritesNothing) {
  Open();
  auto* params = As<QPlainTextEdit>(IDC_PARAMS);
  EXPECT_EQ(params->toPlainText(),
            QStringLiteral("roll 1  6-sided dice \n     +0/die      +0/roll "));
  EXPECT_EQ(params->document()->blockCount(), 2);
  EXPECT_EQ(ControlOf(IDC_PARAMS).Text(), kDefaultParams);

  dialog_.results = "  4\r\r\n\r\r\nTotal =          4\r\r\nAverage =    4.0000";
  dialog_.UpdateData(FALSE);
  auto* results = As<QPlainTextEdit>(IDC_RESULTS);
  EXPECT_EQ(results->document()->blockCount(), 4);

  // A caret placed in each box and in the multiplier edit stays put through a pull and a push.
  QTextCursor cursor = results->textCursor();
  cursor.setPosition(7);
  results->setTextCursor(cursor);
  auto* mult = As<QLineEdit>(IDC_SIZE_MULT);
  mult->setText(QStringLiteral("125"));
  mult->setCursorPosition(1);
  QSignalSpy params_changes(params->document(), &QTextDocument::contentsChanged);
  QSignalSpy results_changes(results->document(), &QTextDocument::contentsChanged);
  QSignalSpy mult_changes(mult, &QLineEdit::textChanged);

  dialog_.UpdateData(TRUE);
  EXPECT_EQ(dialog_.params, kDefaultParams);
  EXPECT_EQ(dialog_.results, "  4\r\r\n\r\r\nTotal =          4\r\r\nAverage =    4.0000");
  EXPECT_EQ(dialog_.size_mult, "125");
  dialog_.UpdateData(FALSE);

  EXPECT_EQ(params_changes.count(), 0);
  EXPECT_EQ(results_changes.count(), 0);
  EXPECT_EQ(mult_changes.count(), 0);
  EXPECT_EQ(results->textCursor().position(), 7);
  EXPECT_EQ(mult->cursorPosition(), 1);
}

TEST_F(QtWindow, RadioPushMovesTheCheckAndCanClearAWholeGroup) {
  Open();
  EXPECT_TRUE(As<QPushButton>(IDC_SIZE_FIRST + 3)->isChecked());  // "6"
  dialog_.size = 11;
  dialog_.UpdateData(FALSE);
  EXPECT_FALSE(As<QPushButton>(IDC_SIZE_FIRST + 3)->isChecked());
  EXPECT_TRUE(As<QPushButton>(IDC_SIZE_LAST)->isChecked());

  // An index outside the group leaves no button down, and a pull reads -1.
  dialog_.size = -1;
  dialog_.UpdateData(FALSE);
  for (int id = IDC_SIZE_FIRST; id <= IDC_SIZE_LAST; ++id)
    EXPECT_FALSE(As<QPushButton>(id)->isChecked()) << id;
  dialog_.size = 5;
  dialog_.UpdateData(TRUE);
  EXPECT_EQ(dialog_.size, -1);
  EXPECT_TRUE(dialog_.seen.empty());
}

TEST_F(QtWindow, HiddenAndDisabledControlsKeepTheirStateAndStillExchange) {
  Open();
  for (int id : {IDC_SIZE_MULT, IDC_SIZE_COL_ON, IDC_SIZE_FIRST + 3}) {
    ControlOf(id).SetVisible(false);
    ControlOf(id).SetEnabled(false);
  }
  EXPECT_FALSE(ControlOf(IDC_SIZE_MULT).Visible());
  EXPECT_FALSE(ControlOf(IDC_SIZE_MULT).Enabled());
  EXPECT_TRUE(As<QWidget>(IDC_SIZE_MULT)->isHidden());

  dialog_.UpdateData(TRUE);
  EXPECT_EQ(dialog_.size_mult, "1");
  EXPECT_EQ(dialog_.size, 3);
  EXPECT_EQ(dialog_.size_col, 1);

  dialog_.size_mult = "7";
  dialog_.size_col = 0;
  dialog_.UpdateData(FALSE);
  EXPECT_EQ(As<QLineEdit>(IDC_SIZE_MULT)->text(), QStringLiteral("7"));
  EXPECT_FALSE(As<QCheckBox>(IDC_SIZE_COL_ON)->isChecked());

  ControlOf(IDC_SIZE_MULT).SetVisible(true);
  ControlOf(IDC_SIZE_MULT).SetEnabled(true);
  EXPECT_TRUE(As<QWidget>(IDC_SIZE_MULT)->isVisible());
  EXPECT_EQ(As<QLineEdit>(IDC_SIZE_MULT)->text(), QStringLiteral("7"));
  EXPECT_TRUE(dialog_.seen.empty());
}

// The results box's own scroll bars scroll it: a click on an arrow button moves one step.
TEST_F(QtWindow, TheResultsBoxScrollsWithItsArrowButtons) {
  Open();
  std::string text;
  for (int line = 0; line < 200; ++line) text += std::string(300, '7') + "\r\r\n";
  dialog_.results = CString(text);
  dialog_.UpdateData(FALSE);  // as the panel writes its results
  auto* results = As<QPlainTextEdit>(IDC_RESULTS);
  for (QScrollBar* bar : {results->verticalScrollBar(), results->horizontalScrollBar()}) {
    SCOPED_TRACE(bar->orientation() == Qt::Vertical ? "vertical" : "horizontal");
    ASSERT_NE(dynamic_cast<ClassicScrollBar*>(bar), nullptr);
    ASSERT_TRUE(bar->isVisible());
    ASSERT_GT(bar->maximum(), 0);
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect add_line = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                        QStyle::SC_ScrollBarAddLine, bar);
    ASSERT_FALSE(add_line.isEmpty());
    QTest::mouseClick(bar, Qt::LeftButton, {}, add_line.center());
    EXPECT_EQ(bar->value(), bar->singleStep());
  }
  EXPECT_TRUE(dialog_.seen.empty());
}

// --- user events ---

TEST_F(QtWindow, WhatTheProgramSetsRaisesNoEvent) {
  Open();  // the initial push wrote every text, check and selection
  EXPECT_TRUE(dialog_.seen.empty());

  // Outside an exchange too: checks, selections, showing and enabling stay silent (a text set
  // into an edit is heard, as the toolkit's ControlContract test holds).
  ControlOf(IDC_SIZE_COL_ON).SetChecked(false);
  ControlOf(IDC_SIZE_FIRST).SetChecked(true);
  ControlOf(IDC_SIZE_FIRST).SetChecked(false);
  ControlOf(IDC_ROLL).SetVisible(false);
  ControlOf(IDC_ROLL).SetEnabled(false);
  EXPECT_TRUE(dialog_.seen.empty());
}

TEST_F(QtWindow, ClicksRouteTheirControlIdEvenOnTheSelectedButton) {
  Open();
  auto* twenty = As<QPushButton>(IDC_SIZE_FIRST + 8);
  QTest::mouseClick(twenty, Qt::LeftButton);
  EXPECT_TRUE(twenty->isChecked());
  EXPECT_FALSE(As<QPushButton>(IDC_SIZE_FIRST + 3)->isChecked());
  QTest::mouseClick(twenty, Qt::LeftButton);
  EXPECT_TRUE(twenty->isChecked());

  QTest::mouseClick(As<QPushButton>(IDC_DIE_MINUS), Qt::LeftButton);
  QTest::mouseClick(As<QCheckBox>(IDC_SIZE_COL_ON), Qt::LeftButton);
  EXPECT_FALSE(As<QCheckBox>(IDC_SIZE_COL_ON)->isChecked());
  QTest::mouseClick(As<QPushButton>(IDC_ROLL), Qt::LeftButton);

  const std::vector<Seen> expected = {{Event::Clicked, IDC_SIZE_FIRST + 8},
                                      {Event::Clicked, IDC_SIZE_FIRST + 8},
                                      {Event::Clicked, IDC_DIE_MINUS},
                                      {Event::Clicked, IDC_SIZE_COL_ON},
                                      {Event::Clicked, IDC_ROLL}};
  EXPECT_EQ(dialog_.seen, expected);
  dialog_.UpdateData(TRUE);
  EXPECT_EQ(dialog_.size, 8);
  EXPECT_EQ(dialog_.die_sign, 1);
  EXPECT_EQ(dialog_.size_col, 0);
}

TEST_F(QtWindow, KeyboardAloneWorksButtonsChecksAndMnemonics) {
  OpenActive();
  auto* three = As<QPushButton>(IDC_SIZE_FIRST + 1);
  three->setFocus(Qt::TabFocusReason);
  QTest::keyClick(three, Qt::Key_Space);
  EXPECT_TRUE(three->isChecked());
  auto* check = As<QCheckBox>(IDC_SIZE_MULT_ON);
  check->setFocus(Qt::TabFocusReason);
  QTest::keyClick(check, Qt::Key_Space);
  EXPECT_TRUE(check->isChecked());
  QTest::keyClick(check, Qt::Key_C, Qt::AltModifier);  // Clear
  QTest::keyClick(check, Qt::Key_R, Qt::AltModifier);  // Roll 'em

  const std::vector<Seen> expected = {{Event::Clicked, IDC_SIZE_FIRST + 1},
                                      {Event::Clicked, IDC_SIZE_MULT_ON},
                                      {Event::Clicked, IDC_CLEAR},
                                      {Event::Clicked, IDC_ROLL}};
  // A mnemonic presses its button briefly before the click lands.
  QTRY_COMPARE_WITH_TIMEOUT(dialog_.seen.size(), expected.size(), 2000);
  EXPECT_EQ(dialog_.seen, expected);
}

TEST_F(QtWindow, MultiplierEditReportsEachUserChangeAndTakesDigitsOnly) {
  OpenActive();
  auto* edit = As<QLineEdit>(IDC_SIZE_MULT);
  edit->setFocus(Qt::TabFocusReason);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, "3a-0");  // the letter and the sign are refused
  EXPECT_EQ(edit->text(), QStringLiteral("30"));
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(edit->text(), QStringLiteral("3"));

  // Pasting goes by the same rule: "12a" is refused whole, "45" goes in at the caret.
  QApplication::clipboard()->setText(QStringLiteral("12a"));
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), QStringLiteral("3"));
  QApplication::clipboard()->setText(QStringLiteral("45"));
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), QStringLiteral("345"));

  const Seen change{Event::Changed, IDC_SIZE_MULT};
  // Emptied, "3", "30", back to "3", then the paste.
  EXPECT_EQ(dialog_.seen, std::vector<Seen>(5, change));
}

TEST_F(QtWindow, APasteThatDoesNotFitTheEditWholeIsRefused) {
  // The edit holds 32767 characters: a paste up to that goes in whole, a longer one is refused
  // and the edit keeps its text, never the first 32767 characters of it.
  constexpr int kHolds = 32767;
  const struct {
    QString before, paste, after;
  } cases[] = {
      {"3", QString(1'000'000, '0') + '7', "3"},
      {"", QString(kHolds + 1, '5'), ""},
      {"12", QString(kHolds - 1, '4'), "12"},  // one too many beside the text already there
      {"", QString(kHolds, '4'), QString(kHolds, '4')},
      {"1", QString(kHolds - 1, '4'), '1' + QString(kHolds - 1, '4')},
  };
  OpenActive();
  auto* edit = As<QLineEdit>(IDC_SIZE_MULT);
  edit->setFocus(Qt::TabFocusReason);
  for (const auto& c : cases) {
    edit->setText(c.before);
    edit->end(false);
    dialog_.seen.clear();
    QApplication::clipboard()->setText(c.paste);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(edit->text() == c.after)
        << "before " << c.before.size() << ", paste " << c.paste.size() << ": "
        << edit->text().size() << " characters, " << edit->text().left(3).toStdString() << "...";
    const bool taken = c.after != c.before;
    EXPECT_EQ(dialog_.seen.size(), taken ? 1u : 0u);
  }
  // Typing into a full edit is refused the same way.
  edit->setText(QString(kHolds, '4'));
  QTest::keyClicks(edit, "9");
  EXPECT_TRUE(edit->text() == QString(kHolds, '4'));
}

TEST_F(QtWindow, AChangeReportPushingTheSameEditIsDroppedAndTheCaretStays) {
  // Like the limit on a multiplier: the handler pulls, rewrites the text and pushes it.
  OpenActive();
  dialog_.on_event = [this](Event event, int id) {
    if (event != Event::Changed || id != IDC_SIZE_MULT) return;
    dialog_.UpdateData(TRUE);
    if (dialog_.size_mult.size() > 3) dialog_.size_mult = "250";
    dialog_.UpdateData(FALSE);
  };
  auto* edit = As<QLineEdit>(IDC_SIZE_MULT);
  edit->setFocus(Qt::TabFocusReason);
  edit->selectAll();
  QTest::keyClicks(edit, "12");
  EXPECT_EQ(edit->text(), QStringLiteral("12"));
  EXPECT_EQ(edit->cursorPosition(), 2);
  QTest::keyClick(edit, Qt::Key_Left);
  QTest::keyClicks(edit, "9");  // "192", the caret after the 9
  EXPECT_EQ(edit->cursorPosition(), 2);
  QTest::keyClicks(edit, "9");
  EXPECT_EQ(edit->text(), QStringLiteral("250"));
  EXPECT_EQ(dialog_.seen.size(), 4u);  // one per keystroke, none from the pushes
}

// --- message boxes ---

// --- the chosen value and sign stand out ---

// The median luminance colour of `widget`'s pixels at least `inset` pixels in from its edges:
// the face, without the edges and with too few caption pixels to move the median.
QColor FaceColour(QWidget* widget, int inset) {
  const QImage image = widget->grab().toImage();
  std::vector<QColor> pixels;
  const QRect face = image.rect().adjusted(inset, inset, -inset, -inset);
  for (int y = face.top(); y <= face.bottom(); ++y)
    for (int x = face.left(); x <= face.right(); ++x) pixels.push_back(image.pixelColor(x, y));
  if (pixels.empty()) return QColor();
  const auto lum = [](const QColor& c) { return ContrastRatio(c, Qt::black); };
  std::nth_element(pixels.begin(), pixels.begin() + pixels.size() / 2, pixels.end(),
                   [&](const QColor& a, const QColor& b) { return lum(a) < lum(b); });
  return pixels[pixels.size() / 2];
}

QPalette PaletteOf(QColor window, QColor text, QColor highlight, QColor highlighted_text) {
  QPalette colors(window);  // edges and shades derived from the button colour
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    colors.setColor(role, text);
  colors.setColor(QPalette::Base, window);
  colors.setColor(QPalette::Highlight, highlight);
  colors.setColor(QPalette::HighlightedText, highlighted_text);
  return colors;
}

TEST_F(QtWindow, TheChosenValueAndSignStandOutAtLeastThreeToOneInEveryPalette) {
  const struct {
    const char* name;
    QPalette colors;
  } palettes[] = {
      {"light", QApplication::style()->standardPalette()},
      {"dark", PaletteOf(QColor(0x35, 0x35, 0x35), Qt::white, QColor(0x2a, 0x82, 0xda), Qt::white)},
      {"high contrast black", PaletteOf(Qt::black, Qt::white, QColor(0x1a, 0xeb, 0xff), Qt::black)},
      {"high contrast white", PaletteOf(Qt::white, Qt::black, QColor(0x37, 0x00, 0x6e), Qt::white)},
  };
  Open();
  const struct {
    const char* name;
    int chosen, other, inset;
  } buttons[] = {
      {"value", IDC_SIZE_FIRST + 3, IDC_SIZE_FIRST + 4, FramedButton::kBorder + 3},
      {"sign", IDC_DIE_PLUS, IDC_DIE_MINUS, 3},
  };
  for (const auto& palette : palettes) {
    site_->window()->setPalette(palette.colors);
    for (const auto& b : buttons) {
      auto* chosen = As<QPushButton>(b.chosen);
      auto* other = As<QPushButton>(b.other);
      chosen->setChecked(true);
      ASSERT_FALSE(other->isChecked());
      const QColor chosen_face = FaceColour(chosen, b.inset);
      const QColor other_face = FaceColour(other, b.inset);
      const double contrast = ContrastRatio(chosen_face, other_face);
      std::printf("%-20s %-5s chosen %s other %s: %.2f:1\n", palette.name, b.name,
                  qPrintable(chosen_face.name()), qPrintable(other_face.name()), contrast);
      EXPECT_GE(contrast, 3.0) << palette.name << " palette, " << b.name << " button";
    }
  }
}

// A palette set for the whole application once the window is up, as a desktop switching to
// dark does, reaches the multiplier edits: the face of one shown before the change and of one
// first shown after it follows the palette's Base colour.
TEST_F(QtWindow, MultiplierEditsFollowAPaletteSetLater) {
  Open();
  QTest::mouseClick(As<QCheckBox>(IDC_SIZE_MULT_ON), Qt::LeftButton);
  const QPalette before = QApplication::palette();
  QPalette dark =
      PaletteOf(QColor(0x35, 0x35, 0x35), Qt::white, QColor(0x2a, 0x82, 0xda), Qt::white);
  const QColor base(0x20, 0x30, 0x40);  // unlike any other role
  dark.setColor(QPalette::Base, base);
  QApplication::setPalette(dark);
  QApplication::processEvents();
  QTest::mouseClick(As<QCheckBox>(IDC_COUNT_MULT_ON), Qt::LeftButton);
  for (int id : {IDC_SIZE_MULT, IDC_COUNT_MULT}) {
    auto* edit = As<QLineEdit>(id);
    ASSERT_TRUE(edit->isVisible());
    EXPECT_EQ(FaceColour(edit, 3), base) << "edit " << id;
  }
  QApplication::setPalette(before);
}

TEST_F(QtWindow, MessageBoxIsModalOwnedByTheDialogWithOneOkAndNoIcon) {
  OpenActive();
  BoxWatcher watcher;
  size_t seen_while_up = 0;
  watcher.while_up = [&](QMessageBox&) {
    // The dialog takes no input while the box is up. The input goes the way the desktop's
    // does, through the window, where Qt holds it back from a window under a modal one.
    QWindow* window = site_->window()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, As<QWidget>(IDC_SIZE_FIRST)->geometry().center());
    QTest::keyClick(window, Qt::Key_Escape);
    seen_while_up = dialog_.seen.size();
  };
  int answer = 0;
  dialog_.on_event = [&](Event event, int id) {
    if (event == Event::Clicked && id == IDC_ROLL)
      answer = dialog_.MessageBox("Line one\nLine <b>two</b>", "Oh Oh", MB_OK);
  };
  QTest::mouseClick(As<QPushButton>(IDC_ROLL), Qt::LeftButton);

  ASSERT_EQ(watcher.boxes.size(), 1u);
  const BoxWatcher::Box& box = watcher.boxes[0];
  EXPECT_EQ(box.title, QStringLiteral("Oh Oh"));
  EXPECT_EQ(box.text, QStringLiteral("Line one\nLine <b>two</b>"));
  EXPECT_EQ(box.icon, QMessageBox::NoIcon);
  EXPECT_EQ(box.buttons.size(), 1);
  EXPECT_TRUE(box.ok_button);
  EXPECT_EQ(box.parent, site_->window());
  EXPECT_TRUE(box.modal);
  EXPECT_EQ(answer, IDOK);
  EXPECT_EQ(seen_while_up, 1u);
  EXPECT_FALSE(As<QPushButton>(IDC_SIZE_FIRST)->isChecked());
  EXPECT_TRUE(site_->window()->isVisible());
}

// --- modal runs and how they end ---

TEST(AccessibleNameOf, CaptionOrTheWordsOfTheFrame) {
  const DialogTemplate& tmpl = res::kRollDialog;
  auto name_of = [&](int id) {
    return ToQString(AccessibleNameOf(tmpl, static_cast<size_t>(IndexOfId(tmpl, id))));
  };
  const std::pair<int, const char*> cases[] = {
      {res::IDC_ROLL, "Roll 'em"},
      {res::IDCANCEL, "Exit"},
      {res::IDC_CLEAR, "Clear"},
      {res::IDC_SIZE_FIRST + 11, "100"},
      {res::IDC_DIE_MINUS, "-"},
      {res::IDC_SIZE_COL_ON, "Enable"},
      {res::IDC_SIZE_FRAME, "Size:"},
      {res::IDC_ROLL_ADD_CAPTION, "each roll"},
      // Controls without a caption take the words of their frame.
      {res::IDC_SIZE_MULT, "Multiply die size"},
      {res::IDC_COUNT_MULT, "Multiply number of dice"},
      {res::IDC_PARAMS, "Your Parameters"},
      {res::IDC_RESULTS, "Results"},
      // The check boxes stand just right of their frames.
      {res::IDC_SIZE_MULT_ON, "Multiply die size"},
      {res::IDC_COUNT_MULT_ON, "Multiply number of dice"},
  };
  for (const auto& [id, name] : cases) EXPECT_EQ(name_of(id), QString::fromUtf8(name)) << id;

  // The caption written downwards reads as one word.
  EXPECT_EQ(AccessibleNameOf(tmpl, tmpl.controls.size() - 1), "Enable");
}

TEST(AccessibleNameOf, EveryControlOfThePanelHasOne) {
  const DialogTemplate& tmpl = res::kRollDialog;
  for (size_t i = 0; i < tmpl.controls.size(); ++i)
    EXPECT_FALSE(AccessibleNameOf(tmpl, i).empty()) << "template row " << i;
}

}  // namespace
}  // namespace tk::qt
