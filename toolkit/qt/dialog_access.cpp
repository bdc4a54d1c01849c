#include "toolkit/qt/dialog_access.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QVariant>

namespace tk::qt {
namespace {

constexpr char kListedProperty[] = "tkListedInDialog";

// A dialog's own interface, as Qt gives a dialog, with the objects it lists after its widgets.
class DialogInterface : public QAccessibleWidget {
 public:
  explicit DialogInterface(QDialog* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

  int childCount() const override {
    return QAccessibleWidget::childCount() + static_cast<int>(Listed().size());
  }
  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    const QList<QAccessibleInterface*> listed = Listed();
    return index - widgets < listed.size() ? listed[index - widgets] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const int own = QAccessibleWidget::indexOfChild(child);
    if (own >= 0 || !child) return own;
    const int at = static_cast<int>(Listed().indexOf(const_cast<QAccessibleInterface*>(child)));
    return at < 0 ? -1 : QAccessibleWidget::childCount() + at;
  }

 private:
  // The listed objects of the dialog that have an interface, in the order they were made.
  QList<QAccessibleInterface*> Listed() const {
    QList<QAccessibleInterface*> listed;
    for (QObject* owned : widget()->children()) {
      if (owned->isWidgetType() || !owned->property(kListedProperty).toBool()) continue;
      if (QAccessibleInterface* access = QAccessible::queryAccessibleInterface(owned))
        listed.append(access);
    }
    return listed;
  }
};

QAccessibleInterface* DialogInterfaceFor(const QString& key, QObject* object) {
  // A dialog with no meta-object of its own is asked for under QDialog; a message box and the
  // other dialogs of Qt's keep their own interfaces.
  if (key != QLatin1String("QDialog")) return nullptr;
  return new DialogInterface(static_cast<QDialog*>(object));
}

}  // namespace

void OfferDialogAccess() {
  static const bool kFactoryInstalled = (QAccessible::installFactory(DialogInterfaceFor), true);
  (void)kFactoryInstalled;
}

void ListInDialog(QObject* object) {
  if (object->property(kListedProperty).toBool()) return;
  object->setProperty(kListedProperty, true);
  if (!QAccessible::isActive() || !object->parent()) return;
  if (!QAccessible::queryAccessibleInterface(object)) return;  // nothing a tool could meet
  QAccessibleEvent came(object, QAccessible::ObjectCreated);
  QAccessible::updateAccessibility(&came);
}

}  // namespace tk::qt
