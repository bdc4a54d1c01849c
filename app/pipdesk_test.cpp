// pipdesk as a person uses it: the real panel in its Qt window, worked with mouse clicks and
// keystrokes on the widgets themselves.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <charconv>
#include <cstdio>
#include <string>

#include "app/icon.h"
#include "app/roll_app.h"
#include "engine/engine.h"
#include "panel/resource.h"
#include "panel/roll_dlg.h"
#include "toolkit/icon.h"
#include "toolkit/qt/announcer.h"
#include "toolkit/qt/qt_site.h"
#include "toolkit/qt/qt_test_util.h"
#include "toolkit/qt/statics_layer.h"

namespace {

using namespace res;
using tk::qt::QtSite;
using tk::qt::testing::Activate;
using tk::qt::testing::BoxWatcher;
using tk::qt::testing::RunWith;

const QString kDefaultLine = QStringLiteral("roll 1  6-sided dice \n     +0/die      +0/roll ");
const QString kSizeLimit = QStringLiteral(
    "Dice Multiplier must be between 1 and 250\n"
    "Remember you can use a larger base die size to increase the range.");

// The icon is the program's resource, registered before any panel is made (as main does).
struct IconRegistered {
  IconRegistered() { tk::RegisterIcon(&kMainframeIcon); }
};

class Pipdesk : public ::testing::Test {
 protected:
  void SetUp() override { tk::SetCurrentPlatform(&platform_); }
  void TearDown() override { tk::SetCurrentPlatform(nullptr); }

  // Runs the panel modally while `script` works it; returns DoModal's end code.
  int Run(std::function<void(QtSite&)> script) {
    return RunWith(dlg_, std::move(script), [this] { return dlg_.DoModal(); });
  }

  IconRegistered icon_;
  tk::qt::QtPlatform platform_;
  CRollDlg dlg_;
};

template <class W>
W* As(QtSite& site, int id) {
  return qobject_cast<W*>(site.Widget(id));
}

void Click(QtSite& site, int id) {
  QTest::mouseClick(site.Widget(id), Qt::LeftButton);
}

QString Line(QtSite& site) {
  return As<QPlainTextEdit>(site, IDC_PARAMS)->toPlainText();
}

// Whether the frame `id` is drawn enabled: the layer that paints the frames keeps its state.
bool FrameEnabled(QtSite& site, int id) {
  tk::qt::StaticsLayer* layer = site.statics();
  for (size_t item = 0; item < layer->size(); ++item)
    if (layer->Row(item).id == id) return layer->Enabled(item);
  ADD_FAILURE() << "no frame " << id;
  return false;
}

bool AllShown(QtSite& site, int first, int last) {
  for (int id = first; id <= last; ++id)
    if (!site.Widget(id)->isVisible()) return false;
  return true;
}

bool NoneShown(QtSite& site, int first, int last) {
  for (int id = first; id <= last; ++id)
    if (site.Widget(id)->isVisible()) return false;
  return true;
}

// `value` right-aligned in 10 places with `decimals` decimals, by std::to_chars, which never
// looks at the locale (printf would write "3,3333" under a German one). Exact for means of
// three dice, which are never halfway.
std::string Fixed10(double value, int decimals) {
  char digits[64];
  const auto end =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
  const std::string s(digits, end.ptr);
  return std::string(s.size() < 10 ? 10 - s.size() : 0, ' ') + s;
}

// The results text for `values`, as the panel lays it out (all on one line: fewer than seven).
QString ResultsFor(const std::vector<int>& values, int roll_add) {
  std::string text;
  double sum = 0;
  char buffer[64];
  for (size_t i = 0; i < values.size(); ++i) {
    std::snprintf(buffer, sizeof buffer, "%3d", values[i]);
    text += buffer;
    if (i + 1 < values.size()) text += ", ";
    sum += values[i];
  }
  text += "\n\nTotal = " + Fixed10(sum + roll_add, 0) +
          "\nAverage =" + Fixed10(sum / static_cast<double>(values.size()), 4);
  return QString::fromStdString(text);
}

TEST_F(Pipdesk, APersonsSessionFromStartToEsc) {
  BoxWatcher person;
  const int code = Run([&](QtSite& site) {
    // Start-up: the default line, no message box, the multipliers and addends put away.
    EXPECT_EQ(Line(site), kDefaultLine);
    EXPECT_TRUE(person.boxes.empty());
    EXPECT_TRUE(As<QPlainTextEdit>(site, IDC_RESULTS)->toPlainText().isEmpty());
    EXPECT_TRUE(As<QPushButton>(site, IDC_SIZE_FIRST + 3)->isChecked());  // "6"
    EXPECT_TRUE(As<QPushButton>(site, IDC_COUNT_FIRST)->isChecked());     // "1"
    EXPECT_FALSE(site.Widget(IDC_SIZE_MULT)->isVisible());
    EXPECT_EQ(As<QLineEdit>(site, IDC_SIZE_MULT)->text(), QStringLiteral("1"));
    EXPECT_FALSE(FrameEnabled(site, IDC_SIZE_MULT_FRAME));
    EXPECT_TRUE(NoneShown(site, IDC_DIE_ADD_FIRST, IDC_DIE_ADD_LAST));
    EXPECT_TRUE(NoneShown(site, IDC_ROLL_ADD_FIRST, IDC_ROLL_ADD_LAST));
    EXPECT_TRUE(AllShown(site, IDC_SIZE_FIRST, IDC_SIZE_LAST));

    // The per-die column comes out, then 20-sided, three dice, 2 off each die.
    Click(site, IDC_DIE_ADD_COL_ON);
    EXPECT_TRUE(AllShown(site, IDC_DIE_ADD_FIRST, IDC_DIE_ADD_LAST));
    EXPECT_TRUE(site.Widget(IDC_DIE_MINUS)->isVisible());
    EXPECT_EQ(Line(site), kDefaultLine);  // showing a column recomputes nothing
    Click(site, IDC_SIZE_FIRST + 8);
    Click(site, IDC_COUNT_FIRST + 2);
    Click(site, IDC_DIE_ADD_FIRST + 2);
    Click(site, IDC_DIE_MINUS);
    const QString line = QStringLiteral("roll 3  20-sided dice \n      -2/die      +0/roll ");
    EXPECT_EQ(Line(site), line);
    Click(site, IDC_SIZE_FIRST + 8);  // the selected button again: the same line
    EXPECT_EQ(Line(site), line);

    // Roll 'em: three values on one line, an empty line, total and average.
    dice::srand(20240601u);
    std::vector<int> drawn;
    for (int i = 0; i < 3; ++i) drawn.push_back(dice::RollDie(20) - 2);
    dice::srand(20240601u);
    Click(site, IDC_ROLL);
    EXPECT_EQ(As<QPlainTextEdit>(site, IDC_RESULTS)->toPlainText(), ResultsFor(drawn, 0));
    EXPECT_EQ(Line(site), line);

    // The size multiplier, shown and emptied, takes 3, 0, 0: one "Oh Oh" box, then 250.
    Click(site, IDC_SIZE_MULT_ON);
    auto* mult = As<QLineEdit>(site, IDC_SIZE_MULT);
    ASSERT_TRUE(mult->isVisible());
    EXPECT_TRUE(FrameEnabled(site, IDC_SIZE_MULT_FRAME));
    Activate(site);
    mult->setFocus(Qt::MouseFocusReason);
    mult->selectAll();
    QTest::keyClick(mult, Qt::Key_Delete);
    EXPECT_EQ(Line(site), QStringLiteral("roll 3  20-sided dice \n      -2/die      +0/roll "));
    QTest::keyClicks(mult, "30");
    EXPECT_EQ(Line(site), QStringLiteral("roll 3  600-sided dice \n      -2/die      +0/roll "));
    EXPECT_TRUE(person.boxes.empty());
    QTest::keyClicks(mult, "0");
    ASSERT_EQ(person.boxes.size(), 1u);
    EXPECT_EQ(person.boxes[0].title, QStringLiteral("Oh Oh"));
    EXPECT_EQ(person.boxes[0].text, kSizeLimit);
    EXPECT_EQ(person.boxes[0].buttons.size(), 1);
    EXPECT_EQ(person.boxes[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(mult->text(), QStringLiteral("250"));
    EXPECT_EQ(Line(site), QStringLiteral("roll 3  5000-sided dice \n      -2/die      +0/roll "));

    // Every check box in turn: each shows or hides what it governs.
    struct Toggle {
      int check, first, last;
    };
    const Toggle toggles[] = {
        {IDC_SIZE_MULT_ON, IDC_SIZE_MULT, IDC_SIZE_MULT},              // on -> off
        {IDC_COUNT_MULT_ON, IDC_COUNT_MULT, IDC_COUNT_MULT},           // off -> on
        {IDC_SIZE_COL_ON, IDC_SIZE_FIRST, IDC_SIZE_LAST},              // on -> off
        {IDC_COUNT_COL_ON, IDC_COUNT_FIRST, IDC_COUNT_LAST},           // on -> off
        {IDC_DIE_ADD_COL_ON, IDC_DIE_ADD_FIRST, IDC_DIE_ADD_LAST},     // on -> off
        {IDC_ROLL_ADD_COL_ON, IDC_ROLL_ADD_FIRST, IDC_ROLL_ADD_LAST},  // off -> on
    };
    for (const Toggle& t : toggles) {
      auto* check = As<QCheckBox>(site, t.check);
      const bool was = check->isChecked();
      Click(site, t.check);
      EXPECT_NE(check->isChecked(), was) << t.check;
      EXPECT_TRUE(check->isChecked() ? AllShown(site, t.first, t.last)
                                     : NoneShown(site, t.first, t.last))
          << t.check;
    }
    EXPECT_FALSE(FrameEnabled(site, IDC_SIZE_FRAME));
    EXPECT_TRUE(site.Widget(IDC_ROLL_MINUS)->isVisible());
    EXPECT_EQ(Line(site), QStringLiteral("roll 3  5000-sided dice \n      -2/die      +0/roll "));

    // Clear: the start-up panel again, and no message box from the texts it rewrites.
    Click(site, IDC_CLEAR);
    EXPECT_EQ(Line(site), kDefaultLine);
    EXPECT_TRUE(As<QPlainTextEdit>(site, IDC_RESULTS)->toPlainText().isEmpty());
    EXPECT_EQ(As<QLineEdit>(site, IDC_SIZE_MULT)->text(), QStringLiteral("1"));
    EXPECT_FALSE(site.Widget(IDC_SIZE_MULT)->isVisible());
    EXPECT_FALSE(site.Widget(IDC_COUNT_MULT)->isVisible());
    EXPECT_TRUE(AllShown(site, IDC_SIZE_FIRST, IDC_SIZE_LAST));
    EXPECT_TRUE(NoneShown(site, IDC_ROLL_ADD_FIRST, IDC_ROLL_ADD_LAST));
    EXPECT_TRUE(As<QPushButton>(site, IDC_SIZE_FIRST + 3)->isChecked());
    EXPECT_EQ(person.boxes.size(), 1u);

    // Esc ends the panel.
    QTest::keyClick(site.Widget(IDC_ROLL), Qt::Key_Escape);
  });
  EXPECT_EQ(code, tk::IDCANCEL);
  EXPECT_EQ(person.boxes.size(), 1u);
}

// The accessible interface of the control `id`, as an assistive tool finds it.
QAccessibleInterface* Access(QtSite& site, int id) {
  return QAccessible::queryAccessibleInterface(site.Widget(id));
}

// An assistive tool works every kind of control through its accessible interface: each action
// and each way of setting text runs the handler a click or typing runs, once, and the
// parameters line names the next roll after each.
TEST_F(Pipdesk, AssistiveActionsRunTheSameHandlersAsThePerson) {
  BoxWatcher person;
  Run([&](QtSite& site) {
    // Value buttons and signs are radio buttons with their place in their group.
    const struct {
      int id;
      QString description;
    } choices[] = {{IDC_SIZE_FIRST, "1 of 12"},
                   {IDC_SIZE_FIRST + 8, "9 of 12"},
                   {IDC_COUNT_FIRST + 11, "12 of 12"},
                   {IDC_DIE_MINUS, "2 of 2"}};
    for (const auto& c : choices) {
      QAccessibleInterface* button = Access(site, c.id);
      EXPECT_EQ(button->role(), QAccessible::RadioButton) << c.id;
      EXPECT_TRUE(button->state().checkable) << c.id;
      EXPECT_EQ(button->text(QAccessible::Description), c.description) << c.id;
      const QStringList actions = button->actionInterface()->actionNames();
      EXPECT_TRUE(actions.contains(QAccessibleActionInterface::toggleAction())) << c.id;
      EXPECT_TRUE(actions.contains(QAccessibleActionInterface::pressAction())) << c.id;
    }
    EXPECT_EQ(Access(site, IDC_SIZE_FIRST + 8)->text(QAccessible::Name), QStringLiteral("20"));
    EXPECT_EQ(Access(site, IDC_SIZE_COL_ON)->role(), QAccessible::CheckBox);

    // Each action on a value button selects it and recomputes the line, as a click does.
    const struct {
      int id;
      QString action;
      QString line;
    } picks[] = {
        {IDC_SIZE_FIRST + 8, QAccessibleActionInterface::toggleAction(),
         "roll 1  20-sided dice \n     +0/die      +0/roll "},
        {IDC_COUNT_FIRST + 11, QAccessibleActionInterface::toggleAction(),
         "roll 20  20-sided dice \n     +0/die      +0/roll "},
        {IDC_SIZE_FIRST + 3, QAccessibleActionInterface::pressAction(),
         "roll 20  6-sided dice \n     +0/die      +0/roll "},
        {IDC_SIZE_FIRST + 3, QAccessibleActionInterface::toggleAction(),  // already selected
         "roll 20  6-sided dice \n     +0/die      +0/roll "},
        {IDC_COUNT_FIRST, QAccessibleActionInterface::pressAction(), kDefaultLine},
    };
    for (const auto& p : picks) {
      Access(site, p.id)->actionInterface()->doAction(p.action);
      EXPECT_TRUE(As<QPushButton>(site, p.id)->isChecked()) << p.id;
      EXPECT_TRUE(Access(site, p.id)->state().checked) << p.id;
      EXPECT_EQ(Line(site), p.line) << p.id << " " << p.action.toStdString();
    }

    // Each action on an Enable box turns its column over, as a click does.
    for (const QString& action :
         {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()}) {
      Access(site, IDC_SIZE_COL_ON)->actionInterface()->doAction(action);
      EXPECT_TRUE(NoneShown(site, IDC_SIZE_FIRST, IDC_SIZE_LAST)) << action.toStdString();
      Access(site, IDC_SIZE_COL_ON)->actionInterface()->doAction(action);
      EXPECT_TRUE(AllShown(site, IDC_SIZE_FIRST, IDC_SIZE_LAST)) << action.toStdString();
    }

    // Text set or edited into a multiplier follows the rules of typed and pasted text.
    Access(site, IDC_SIZE_MULT_ON)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    ASSERT_TRUE(site.Widget(IDC_SIZE_MULT)->isVisible());
    QAccessibleInterface* mult = Access(site, IDC_SIZE_MULT);
    ASSERT_NE(mult->editableTextInterface(), nullptr);
    const struct {
      std::function<void()> edit;
      const char* what;
      QString kept;
      size_t boxes;
      QString line;
    } edits[] = {
        {[&] { mult->setText(QAccessible::Value, QStringLiteral("7")); }, "set 7", "7", 0,
         "roll 1  42-sided dice \n     +0/die      +0/roll "},
        {[&] { mult->setText(QAccessible::Value, QStringLiteral("-5")); }, "set -5", "7", 0,
         "roll 1  42-sided dice \n     +0/die      +0/roll "},
        {[&] { mult->editableTextInterface()->insertText(1, QStringLiteral("x")); }, "insert x",
         "7", 0, "roll 1  42-sided dice \n     +0/die      +0/roll "},
        {[&] { mult->editableTextInterface()->insertText(0, QStringLiteral("1")); }, "insert 1",
         "17", 0, "roll 1  102-sided dice \n     +0/die      +0/roll "},
        {[&] { mult->editableTextInterface()->replaceText(0, 2, QStringLiteral("300")); },
         "replace with 300", "250", 1, "roll 1  1500-sided dice \n     +0/die      +0/roll "},
        {[&] { mult->editableTextInterface()->deleteText(0, 2); }, "delete 25", "0", 1,
         kDefaultLine},
    };
    for (const auto& e : edits) {
      // The tool's call returns before the dialog hears the change: the limit message comes
      // after the answer, never while the tool waits for it.
      const size_t boxes_before = person.boxes.size();
      e.edit();
      EXPECT_EQ(person.boxes.size(), boxes_before) << e.what;
      QCoreApplication::processEvents();
      EXPECT_EQ(As<QLineEdit>(site, IDC_SIZE_MULT)->text(), e.kept) << e.what;
      EXPECT_EQ(person.boxes.size(), e.boxes) << e.what;
      EXPECT_EQ(Line(site), e.line) << e.what;
    }
    if (!person.boxes.empty()) {
      EXPECT_EQ(person.boxes[0].text, kSizeLimit);
    }

    // The parameters line and the results take no text from an assistive tool, and offer it
    // no editable text (a tool sees they cannot be written): the line still names the next roll.
    for (int id : {IDC_PARAMS, IDC_RESULTS}) {
      const QString before = As<QPlainTextEdit>(site, id)->toPlainText();
      Access(site, id)->setText(QAccessible::Value, QStringLiteral("300"));
      EXPECT_EQ(Access(site, id)->editableTextInterface(), nullptr) << id;
      EXPECT_EQ(As<QPlainTextEdit>(site, id)->toPlainText(), before) << id;
    }
    EXPECT_EQ(Line(site), kDefaultLine);

    // Push buttons keep Qt's own Press, a click shortly after: Roll rolls once, Clear clears.
    auto* results = As<QPlainTextEdit>(site, IDC_RESULTS);
    Access(site, IDC_ROLL)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!results->toPlainText().isEmpty());
    EXPECT_EQ(results->toPlainText().count(QStringLiteral("Total")), 1);
    Access(site, IDC_CLEAR)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(results->toPlainText().isEmpty());
    EXPECT_EQ(Line(site), kDefaultLine);
    dlg_.EndDialog(IDCANCEL);
  });
}

// The name of the object that labels `item` (its radio group), or "" when none does.
QString LabelOf(QAccessibleInterface* item) {
  const auto labels = item->relations(QAccessible::Label);
  return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
}

// What a screen reader hears for each control, before and beside its caption: the column of
// a value or sign button (from the group that labels it), its place in that group, and the
// column or field each check box shows. The captions on screen stay as they are.
TEST_F(Pipdesk, EachButtonIsHeardWithItsColumnAndEachSwitchWithWhatItShows) {
  Run([&](QtSite& site) {
    const struct {
      int id;
      QAccessible::Role role;
      QString name, column, place;
    } heard[] = {
        {IDC_SIZE_FIRST, QAccessible::RadioButton, "2", "Size of Die", "1 of 12"},
        {IDC_SIZE_LAST, QAccessible::RadioButton, "100", "Size of Die", "12 of 12"},
        {IDC_COUNT_FIRST + 5, QAccessible::RadioButton, "6", "Number of Dice", "6 of 12"},
        {IDC_DIE_ADD_FIRST, QAccessible::RadioButton, "0", "Add to each Die", "1 of 11"},
        {IDC_ROLL_ADD_LAST, QAccessible::RadioButton, "10", "Add to each roll", "11 of 11"},
        {IDC_DIE_PLUS, QAccessible::RadioButton, "+", "Sign of Add to each Die", "1 of 2"},
        {IDC_ROLL_MINUS, QAccessible::RadioButton, "-", "Sign of Add to each roll", "2 of 2"},
        {IDC_SIZE_COL_ON, QAccessible::CheckBox, "Enable Size of Die", "", ""},
        {IDC_COUNT_COL_ON, QAccessible::CheckBox, "Enable Number of Dice", "", ""},
        {IDC_DIE_ADD_COL_ON, QAccessible::CheckBox, "Enable Add to each Die", "", ""},
        {IDC_ROLL_ADD_COL_ON, QAccessible::CheckBox, "Enable Add to each roll", "", ""},
        {IDC_SIZE_MULT_ON, QAccessible::CheckBox, "Enable Multiply die size", "", ""},
        {IDC_COUNT_MULT_ON, QAccessible::CheckBox, "Enable Multiply number of dice", "", ""},
        {IDC_ROLL, QAccessible::Button, "Roll 'em", "", ""},
        {IDC_CLEAR, QAccessible::Button, "Clear", "", ""},
        {IDCANCEL, QAccessible::Button, "Exit", "", ""},
        {IDC_SIZE_MULT, QAccessible::EditableText, "Multiply die size", "", ""},
    };
    for (const auto& h : heard) {
      SCOPED_TRACE(h.name.toStdString());
      QAccessibleInterface* item = Access(site, h.id);
      EXPECT_EQ(item->role(), h.role);
      EXPECT_EQ(item->text(QAccessible::Name), h.name);
      EXPECT_EQ(LabelOf(item), h.column);
      if (h.role == QAccessible::RadioButton)
        EXPECT_EQ(item->text(QAccessible::Description), h.place);
    }
    // The group is a grouping of that name that labels each of its buttons.
    QAccessibleInterface* group =
        Access(site, IDC_COUNT_FIRST)->relations(QAccessible::Label)[0].first;
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    const auto members = group->relations(QAccessible::Labelled);
    ASSERT_EQ(members.size(), 12);
    EXPECT_EQ(members[0].first, Access(site, IDC_COUNT_FIRST));
    EXPECT_EQ(members[11].first, Access(site, IDC_COUNT_LAST));
    dlg_.EndDialog(IDCANCEL);
  });
}

// After a roll the window tells assistive tools the total and the average, not the listing,
// and the focus stays where it was.
TEST_F(Pipdesk, ARollIsToldByItsTotalAndAverageWithoutMovingTheFocus) {
  Run([&](QtSite& site) {
    Activate(site);
    Click(site, IDC_SIZE_FIRST + 8);   // 20-sided
    Click(site, IDC_COUNT_FIRST + 2);  // three dice
    site.Widget(IDC_ROLL)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tk::qt::LastAnnouncementOf(site.window()), QString());
    dice::srand(20240601u);
    int sum = 0;
    for (int i = 0; i < 3; ++i) sum += dice::RollDie(20);
    dice::srand(20240601u);
    QTest::keyClick(site.window(), Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(!As<QPlainTextEdit>(site, IDC_RESULTS)->toPlainText().isEmpty());
    const std::string average = Fixed10(sum / 3.0, 4);
    EXPECT_EQ(tk::qt::LastAnnouncementOf(site.window()).toStdString(),
              "Total = " + std::to_string(sum) +
                  ", Average = " + average.substr(average.find_first_not_of(' ')));
    EXPECT_EQ(QApplication::focusWidget(), site.Widget(IDC_ROLL));
    dlg_.EndDialog(IDCANCEL);
  });
}

// A screen reader builds the line it speaks from the text's attribute runs: every character of
// every text it reads lies in a run that holds it, so "250" is read "250", never "25".
TEST_F(Pipdesk, EveryTextReadsWholeThroughItsAttributeRuns) {
  Run([&](QtSite& site) {
    Click(site, IDC_SIZE_MULT_ON);
    Access(site, IDC_SIZE_MULT)->setText(QAccessible::Value, QStringLiteral("250"));
    QCoreApplication::processEvents();
    Click(site, IDC_ROLL);
    for (int id : {IDC_SIZE_MULT, IDC_PARAMS, IDC_RESULTS}) {
      QAccessibleTextInterface* text = Access(site, id)->textInterface();
      ASSERT_NE(text, nullptr) << id;
      const int count = text->characterCount();
      EXPECT_GT(count, 0) << id;
      QString rebuilt;
      for (int offset = 0; offset < count;) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        ASSERT_LE(start, offset) << id;
        ASSERT_GT(end, offset) << id << " at " << offset;
        rebuilt += text->text(offset, end);
        offset = end;
      }
      EXPECT_EQ(rebuilt, text->text(0, count)) << id;
    }
    EXPECT_EQ(Access(site, IDC_SIZE_MULT)->textInterface()->text(0, 3), QStringLiteral("250"));
    int start = -1, end = -1;
    Access(site, IDC_SIZE_MULT)->textInterface()->attributes(1, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 3);
    dlg_.EndDialog(IDCANCEL);
  });
}

// The read-only boxes as a screen reader reads them: read-only, focusable texts with no
// editable text. The parameters line is one line, both its rows, where a screen reader reads
// the caret's line on focus; the results keep their lines, so focus reads one, not thousands.
// The panel reads its line back as it wrote it.
TEST_F(Pipdesk, TheReadOnlyBoxesReadAsShownAndOfferNoEditing) {
  Run([&](QtSite& site) {
    Click(site, IDC_ROLL);
    for (int id : {IDC_PARAMS, IDC_RESULTS}) {
      QAccessibleInterface* box = Access(site, id);
      EXPECT_EQ(box->role(), QAccessible::EditableText) << id;
      EXPECT_EQ(box->editableTextInterface(), nullptr) << id;
      EXPECT_TRUE(box->state().readOnly) << id;
      EXPECT_FALSE(box->state().editable) << id;
      EXPECT_TRUE(box->state().focusable) << id;
    }
    EXPECT_EQ(Access(site, IDC_PARAMS)->text(QAccessible::Name), QStringLiteral("Your Parameters"));
    EXPECT_EQ(Access(site, IDC_RESULTS)->text(QAccessible::Name), QStringLiteral("Results"));
    const QString both = QStringLiteral("roll 1  6-sided dice       +0/die      +0/roll ");
    QAccessibleTextInterface* line = Access(site, IDC_PARAMS)->textInterface();
    for (int caret : {0, 22, 47}) {
      line->setCursorPosition(caret);
      int start = -1, end = -1;
      EXPECT_EQ(line->textAtOffset(line->cursorPosition(), QAccessible::LineBoundary, &start, &end),
                both)
          << caret;
      EXPECT_EQ(start, 0);
      EXPECT_EQ(end, 47);
    }
    EXPECT_EQ(Line(site), kDefaultLine);

    QAccessibleTextInterface* results = Access(site, IDC_RESULTS)->textInterface();
    const QString shown = As<QPlainTextEdit>(site, IDC_RESULTS)->toPlainText();
    EXPECT_EQ(results->text(0, results->characterCount()), shown);
    const QString first = shown.left(shown.indexOf(QLatin1Char('\n')) + 1);
    results->setCursorPosition(0);
    int start = -1, end = -1;
    EXPECT_EQ(results->textAtOffset(0, QAccessible::LineBoundary, &start, &end), first);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, first.size());
    EXPECT_FALSE(first.contains(QStringLiteral("Total")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Total")));
    dlg_.EndDialog(IDCANCEL);
  });
}

// A button no one can see or use offers an assistive tool nothing to do, and doing it anyway
// changes nothing: a hidden addend button is not chosen, a greyed one lists no action.
TEST_F(Pipdesk, HiddenAndGreyedButtonsTakeNoAssistiveAction) {
  Run([&](QtSite& site) {
    for (int shown_first : {0, 1}) {
      SCOPED_TRACE(shown_first ? "hidden again after being shown" : "hidden from the start");
      if (shown_first) {
        Click(site, IDC_DIE_ADD_COL_ON);
        Click(site, IDC_DIE_ADD_COL_ON);
      }
      ASSERT_FALSE(site.Widget(IDC_DIE_ADD_FIRST + 3)->isVisible());
      for (const QString& action : {QAccessibleActionInterface::pressAction(),
                                    QAccessibleActionInterface::toggleAction()}) {
        Access(site, IDC_DIE_ADD_FIRST + 3)->actionInterface()->doAction(action);
        QCoreApplication::processEvents();
        EXPECT_FALSE(As<QPushButton>(site, IDC_DIE_ADD_FIRST + 3)->isChecked());
        EXPECT_TRUE(As<QPushButton>(site, IDC_DIE_ADD_FIRST)->isChecked());
        EXPECT_EQ(Line(site), kDefaultLine);
      }
    }
    dlg_.GetDlgItem(IDC_SIZE_FIRST + 1)->EnableWindow(tk::FALSE);
    dlg_.GetDlgItem(IDC_SIZE_COL_ON)->EnableWindow(tk::FALSE);
    for (int id : {IDC_SIZE_FIRST + 1, IDC_SIZE_COL_ON}) {
      QAccessibleActionInterface* actions = Access(site, id)->actionInterface();
      const QStringList names = actions ? actions->actionNames() : QStringList();
      EXPECT_FALSE(names.contains(QAccessibleActionInterface::pressAction())) << id;
      EXPECT_FALSE(names.contains(QAccessibleActionInterface::toggleAction())) << id;
      if (actions) actions->doAction(QAccessibleActionInterface::pressAction());
    }
    EXPECT_FALSE(As<QPushButton>(site, IDC_SIZE_FIRST + 1)->isChecked());
    EXPECT_TRUE(As<QCheckBox>(site, IDC_SIZE_COL_ON)->isChecked());
    EXPECT_EQ(Line(site), kDefaultLine);
    dlg_.EndDialog(IDCANCEL);
  });
}

// Clear puts "1" back into a multiplier; a change refused after it leaves that "1", not the
// text from before the Clear.
TEST_F(Pipdesk, ARefusedChangeAfterClearKeepsWhatClearPutBack) {
  Run([&](QtSite& site) {
    Click(site, IDC_SIZE_MULT_ON);
    auto* mult = As<QLineEdit>(site, IDC_SIZE_MULT);
    Activate(site);
    mult->setFocus(Qt::MouseFocusReason);
    mult->selectAll();
    QTest::keyClicks(mult, "5");
    ASSERT_EQ(mult->text(), QStringLiteral("5"));
    Click(site, IDC_CLEAR);
    Click(site, IDC_SIZE_MULT_ON);
    ASSERT_EQ(mult->text(), QStringLiteral("1"));
    QAccessibleEditableTextInterface* editable =
        Access(site, IDC_SIZE_MULT)->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->insertText(1, QStringLiteral("x"));
    QCoreApplication::processEvents();
    EXPECT_EQ(mult->text(), QStringLiteral("1"));
    Access(site, IDC_SIZE_MULT)->setText(QAccessible::Value, QStringLiteral("-5"));
    QCoreApplication::processEvents();
    EXPECT_EQ(mult->text(), QStringLiteral("1"));
    EXPECT_EQ(Line(site), kDefaultLine);
    dlg_.EndDialog(IDCANCEL);
  });
}

// A size chosen above "6", then Clear (which chooses "6" again), then a size clicked twice:
// that size is chosen, and it alone.
TEST_F(Pipdesk, ASizeClickedTwiceAfterClearStaysChosen) {
  for (int before : {IDC_SIZE_FIRST, IDC_SIZE_FIRST + 2}) {
    Run([&](QtSite& site) {
      SCOPED_TRACE(before);
      Click(site, before);
      Click(site, IDC_CLEAR);
      EXPECT_TRUE(As<QPushButton>(site, IDC_SIZE_FIRST + 3)->isChecked());
      for (int clicked : {IDC_SIZE_FIRST + 1, IDC_SIZE_FIRST + 8}) {
        Click(site, clicked);
        Click(site, clicked);
        for (int id = IDC_SIZE_FIRST; id <= IDC_SIZE_LAST; ++id)
          EXPECT_EQ(As<QPushButton>(site, id)->isChecked(), id == clicked) << clicked << " " << id;
      }
      EXPECT_EQ(Line(site), QStringLiteral("roll 1  20-sided dice \n     +0/die      +0/roll "));
      dlg_.EndDialog(IDCANCEL);
    });
  }
}

TEST_F(Pipdesk, KeyboardAloneRollsClearsAndLeaves) {
  const int code = Run([&](QtSite& site) {
    Activate(site);
    // The focus starts on the chosen size, "6"; Up chooses "4", and Tab goes on to the count
    // column, at its chosen "1", and Space keeps it.
    EXPECT_EQ(QApplication::focusWidget(), site.Widget(IDC_SIZE_FIRST + 3));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), site.Widget(IDC_SIZE_FIRST + 2));
    EXPECT_EQ(Line(site), QStringLiteral("roll 1  4-sided dice \n     +0/die      +0/roll "));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), site.Widget(IDC_COUNT_FIRST));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(Line(site), QStringLiteral("roll 1  4-sided dice \n     +0/die      +0/roll "));

    QTest::keyClick(site.window(), Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!As<QPlainTextEdit>(site, IDC_RESULTS)->toPlainText().isEmpty(), 2000);
    QTest::keyClick(site.window(), Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(As<QPlainTextEdit>(site, IDC_RESULTS)->toPlainText().isEmpty(), 2000);
    EXPECT_EQ(Line(site), kDefaultLine);

    // F1 asks for help, which the program does not ship: nothing changes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_TRUE(site.window()->isVisible());
    EXPECT_EQ(Line(site), kDefaultLine);

    QTest::keyClick(site.window(), Qt::Key_X, Qt::AltModifier);  // Exit
  });
  EXPECT_EQ(code, tk::IDCANCEL);
}

TEST_F(Pipdesk, TheWindowCarriesTheIconAndPaintsItCentredWhileMinimised) {
  const int code = Run([&](QtSite& site) {
    const QIcon icon = site.window()->windowIcon();
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    EXPECT_TRUE(site.window()->windowTitle().startsWith(QStringLiteral("Pipdesk  v1.2     ")));

    site.window()->setWindowState(Qt::WindowMinimized);
    const QImage shot = site.window()->grab().toImage();
    const tk::IconImage& big = kMainframeIcon.images[0];
    ASSERT_EQ(big.size, 32);
    const int x = (site.window()->width() - 32 + 1) / 2;
    const int y = (site.window()->height() - 32 + 1) / 2;
    for (int py : {8, 16, 24})
      for (int px : {8, 16, 24})
        EXPECT_EQ(shot.pixel(x + px, y + py), big.argb[static_cast<size_t>(py * 32 + px)])
            << px << "," << py;
    site.window()->setWindowState(Qt::WindowNoState);
    site.window()->close();
  });
  EXPECT_EQ(code, tk::IDCANCEL);
}

TEST_F(Pipdesk, TheApplicationRunsThePanelAsItsMainWindowAndThenEnds) {
  EXPECT_NE(dlg_.m_hIcon, nullptr);
  tk::CWinApp* app = tk::AfxGetApp();
  ASSERT_EQ(app, &theApp);
  bool main_window_was_panel = false;
  // The panel lives inside InitInstance; find it through the main-window reference.
  QTimer start;
  start.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, &start, [&] {
    auto* panel = dynamic_cast<CRollDlg*>(app->m_pMainWnd);
    main_window_was_panel = panel && panel->site();
    if (panel && panel->site()) {
      auto* site = static_cast<QtSite*>(panel->site());
      EXPECT_TRUE(QTest::qWaitForWindowExposed(site->window()));
      EXPECT_EQ(Line(*site), kDefaultLine);
      site->window()->close();
    }
  });
  start.start(0);
  EXPECT_EQ(app->InitInstance(), tk::FALSE);
  EXPECT_TRUE(main_window_was_panel);
  EXPECT_EQ(app->m_pMainWnd, nullptr);
}

}  // namespace
