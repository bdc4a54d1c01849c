#include "toolkit/qt/button_access.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QVariant>

namespace tk::qt {
namespace {

// The property that marks a button for this interface: 1 a check box, 2 a radio button.
constexpr char kChoice[] = "pip_choice";

class ChoiceInterface : public QAccessibleWidget {
 public:
  ChoiceInterface(QAbstractButton* button, bool radio)
      : QAccessibleWidget(button, radio ? QAccessible::RadioButton : QAccessible::CheckBox) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button()->isChecked();
    return state;
  }
  QString text(QAccessible::Text t) const override {
    QString own = QAccessibleWidget::text(t);
    if (!own.isEmpty()) return own;
    if (t == QAccessible::Name) return button()->text();
    if (t == QAccessible::Description) return PlaceInGroup();
    return own;
  }

  QStringList actionNames() const override {
    if (!button()->isEnabled()) return QAccessibleWidget::actionNames();
    return QStringList{toggleAction(), pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != toggleAction() && action != pressAction())
      return QAccessibleWidget::doAction(action);
    // A click, as the mouse gives it: a radio button becomes the checked one of its group, a
    // check box turns over, and the control reports its click.
    if (button()->isEnabled() && button()->isVisible()) button()->click();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
  // "3 of 12" for the third button of a group of twelve; "" outside a group.
  QString PlaceInGroup() const {
    QButtonGroup* group = button()->group();
    if (!group) return {};
    const QList<QAbstractButton*> buttons = group->buttons();
    return QStringLiteral("%1 of %2").arg(buttons.indexOf(button()) + 1).arg(buttons.size());
  }
};

QAccessibleInterface* ChoiceInterfaceFor(const QString& key, QObject* object) {
  // Asked first under the button's own class, which Qt's interface would take otherwise.
  if (key != QLatin1String("QPushButton") && key != QLatin1String("QCheckBox") &&
      key != QLatin1String("QRadioButton"))
    return nullptr;
  auto* button = qobject_cast<QAbstractButton*>(object);
  const int choice = button ? button->property(kChoice).toInt() : 0;
  return choice ? new ChoiceInterface(button, choice == 2) : nullptr;
}

}  // namespace

void MakeAccessibleChoice(QAbstractButton* button, bool radio) {
  static const bool kFactoryInstalled = (QAccessible::installFactory(ChoiceInterfaceFor), true);
  (void)kFactoryInstalled;
  button->setProperty(kChoice, radio ? 2 : 1);
}

}  // namespace tk::qt
