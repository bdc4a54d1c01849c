#include "toolkit/qt/announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

#include "toolkit/qt/dialog_access.h"

namespace tk::qt {
namespace {

// The window's notification: an object of its own, with the last text told as its name.
class Announcer : public QObject {
 public:
  explicit Announcer(QWidget* window) : QObject(window) {
    setObjectName(QStringLiteral("tk-announcer"));
  }
  QWidget* window() const { return static_cast<QWidget*>(parent()); }
  QString text;
};

class AnnouncerInterface : public QAccessibleObject {
 public:
  explicit AnnouncerInterface(Announcer* announcer) : QAccessibleObject(announcer) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(announcer()->window());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QWindow* window() const override { return announcer()->window()->windowHandle(); }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = announcer()->text.isEmpty();
    return state;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? announcer()->text : QString();
  }
  QRect rect() const override { return QRect(); }

 private:
  Announcer* announcer() const { return static_cast<Announcer*>(object()); }
};

QAccessibleInterface* AnnouncerInterfaceFor(const QString& key, QObject* object) {
  // An announcer has no meta-object of its own: Qt asks for it under its base class's name.
  if (key != QLatin1String("QObject")) return nullptr;
  auto* announcer = dynamic_cast<Announcer*>(object);
  return announcer ? new AnnouncerInterface(announcer) : nullptr;
}

Announcer* AnnouncerOf(const QWidget* window) {
  return window->findChild<Announcer*>(QStringLiteral("tk-announcer"), Qt::FindDirectChildrenOnly);
}

}  // namespace

void AnnounceIn(QWidget* window, const QString& text) {
  static const bool kFactoryInstalled = (QAccessible::installFactory(AnnouncerInterfaceFor), true);
  (void)kFactoryInstalled;
  Announcer* announcer = AnnouncerOf(window);
  if (!announcer) {
    announcer = new Announcer(window);
    ListInDialog(announcer);
  }
  announcer->text = text;
  if (!QAccessible::isActive()) return;
  // Shown anew each time: a screen reader speaks a notification as it appears.
  QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

QString LastAnnouncementOf(const QWidget* window) {
  const Announcer* announcer = AnnouncerOf(window);
  return announcer ? announcer->text : QString();
}

}  // namespace tk::qt
