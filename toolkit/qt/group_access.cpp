#include "toolkit/qt/group_access.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleObject>
#include <QButtonGroup>
#include <QVariant>

#include "toolkit/qt/dialog_access.h"

namespace tk::qt {
namespace {

constexpr char kNameProperty[] = "tkAccessibleName";

class GroupInterface : public QAccessibleObject {
 public:
  explicit GroupInterface(QButtonGroup* group) : QAccessibleObject(group) {}

  // The dialog that owns the group, which lists it after its widgets (dialog_access.h).
  QAccessibleInterface* parent() const override {
    QObject* owner = object()->parent();
    return owner && owner->isWidgetType() ? QAccessible::queryAccessibleInterface(owner) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QWindow* window() const override {
    const QList<QAbstractButton*> members = buttons();
    return members.isEmpty() ? nullptr : members.front()->window()->windowHandle();
  }
  QAccessible::Role role() const override { return QAccessible::Grouping; }
  QAccessible::State state() const override {
    QAccessible::State state;
    bool shown = false;
    for (const QAbstractButton* button : buttons()) shown = shown || button->isVisible();
    state.invisible = !shown;
    return state;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? object()->property(kNameProperty).toString() : QString();
  }
  // Where its buttons stand, all of them.
  QRect rect() const override {
    QRect all;
    for (const QAbstractButton* button : buttons())
      all |= QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    return all;
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related;
    if (!(match & QAccessible::Labelled)) return related;
    for (QAbstractButton* button : buttons())
      if (QAccessibleInterface* member = QAccessible::queryAccessibleInterface(button))
        related.append({member, QAccessible::Labelled});
    return related;
  }

 private:
  QList<QAbstractButton*> buttons() const {
    return static_cast<QButtonGroup*>(object())->buttons();
  }
};

QAccessibleInterface* GroupInterfaceFor(const QString& key, QObject* object) {
  if (key != QLatin1String("QButtonGroup")) return nullptr;
  auto* group = static_cast<QButtonGroup*>(object);
  return group->property(kNameProperty).isValid() ? new GroupInterface(group) : nullptr;
}

}  // namespace

void NameGroup(QButtonGroup* group, const QString& name) {
  static const bool kFactoryInstalled = (QAccessible::installFactory(GroupInterfaceFor), true);
  (void)kFactoryInstalled;
  const bool named = group->property(kNameProperty).isValid();
  group->setProperty(kNameProperty, name);
  if (!named) ListInDialog(group);
}

QAccessibleInterface* GroupInterfaceOf(const QAbstractButton* button) {
  QButtonGroup* group = button->group();
  if (!group || !group->property(kNameProperty).isValid()) return nullptr;
  return QAccessible::queryAccessibleInterface(group);
}

}  // namespace tk::qt
