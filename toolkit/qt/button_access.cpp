#include "toolkit/qt/button_access.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>

#include "toolkit/qt/group_access.h"

namespace tk::qt {
namespace {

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
  // A radio button is labelled by its group, which a screen reader reads before the button
  // ("Size of Die", then "2").
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto related = QAccessibleWidget::relations(match);
    if (role() != QAccessible::RadioButton || !(match & QAccessible::Label)) return related;
    if (QAccessibleInterface* group = GroupInterfaceOf(button()))
      related.append({group, QAccessible::Label});
    return related;
  }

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

// The interface for `object`, asked for under `key`, its class or a base's name: a check box
// or a radio button of any look; nullptr for the rest, which Qt's own interfaces serve.
QAccessibleInterface* ChoiceInterfaceFor(const QString& key, QObject* object) {
  if (key == QLatin1String("tk::qt::ClassicCheckBox"))
    return new ChoiceInterface(static_cast<QAbstractButton*>(object), false);
  if (key == QLatin1String("tk::qt::PlainRadioButton"))
    return new ChoiceInterface(static_cast<QAbstractButton*>(object), true);
  if (key == QLatin1String("tk::qt::FramedButton") ||
      key == QLatin1String("tk::qt::ClassicButton")) {
    auto* button = static_cast<QAbstractButton*>(object);
    if (button->isCheckable()) return new ChoiceInterface(button, true);
  }
  return nullptr;
}

}  // namespace

void OfferChoiceAccess() {
  static const bool kFactoryInstalled = (QAccessible::installFactory(ChoiceInterfaceFor), true);
  (void)kFactoryInstalled;
}

}  // namespace tk::qt
