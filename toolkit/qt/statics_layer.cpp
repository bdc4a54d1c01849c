/*
 * Paints a dialog's frames and captions on one widget and offers them to assistive tools as that
 * widget's children. Add returns an index that from then on names the item in the setters, in
 * accessible_ids_ and among the accessible children. A setter that changes something stores it,
 * requests a repaint of the item's rectangle and sends an accessibility event. An item's
 * accessible interface is made on first demand, registered with Qt and deleted when the layer
 * goes.
 */
#include "toolkit/qt/statics_layer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <utility>

#include "toolkit/qt/classic_frame.h"
#include "toolkit/qt/qt_text.h"

namespace tk::qt {

// One frame or caption of a layer as assistive tools see it: a grouping or static text with
// the control's name, where the item stands, invisible while hidden.
class StaticItemInterface : public QAccessibleInterface {
 public:
  StaticItemInterface(const StaticsLayer* layer, size_t item) : layer_(layer), item_(item) {}

  bool isValid() const override { return !layer_.isNull(); }
  // An item has no QObject behind it, so events about it are built from its interface instead.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return layer_ ? layer_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return layer_ ? QAccessible::queryAccessibleInterface(const_cast<StaticsLayer*>(layer_.data()))
                  : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    return layer_ && t == QAccessible::Name ? layer_->Name(item_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!layer_) return QRect();
    const QRect r = layer_->Rect(item_);
    return QRect(layer_->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override {
    return layer_ && layer_->Row(item_).kind == ControlKind::GroupBox ? QAccessible::Grouping
                                                                      : QAccessible::StaticText;
  }
  // The layer and the number of the item this stands for.
  const StaticsLayer* layer() const { return layer_.data(); }
  size_t item() const { return item_; }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!layer_) return state;
    // An item still marked shown also reads as invisible while the layer itself is not visible,
    // for example because its window is hidden.
    state.invisible = !layer_->Shown(item_) || !layer_->isVisible();
    state.disabled = !layer_->Enabled(item_) || !layer_->isEnabled();
    return state;
  }

 private:
  // Turns null when the layer is destroyed, which is why the methods test it before asking the
  // layer anything.
  QPointer<const StaticsLayer> layer_;
  size_t item_;
};

// The layer as assistive tools see it: a pane whose children are its frames and captions,
// in template order.
class StaticsLayerInterface : public QAccessibleWidget {
 public:
  explicit StaticsLayerInterface(StaticsLayer* layer)
      : QAccessibleWidget(layer, QAccessible::Pane) {}

  int childCount() const override { return static_cast<int>(layer()->size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    return layer()->AccessibleChild(static_cast<size_t>(index));
  }
  // The layer is compared as well as the type, because item 2 of another layer would otherwise
  // pass for item 2 of this one.
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* item = dynamic_cast<const StaticItemInterface*>(child);
    return item && item->layer() == layer() ? static_cast<int>(item->item()) : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Runs backwards because painting goes forwards: where items 0 and 1 overlap, 1 is drawn on
    // top and is found first.
    for (int i = childCount() - 1; i >= 0; --i) {
      QAccessibleInterface* item = child(i);
      if (!item->state().invisible && item->rect().contains(x, y)) return item;
    }
    return nullptr;
  }

 private:
  StaticsLayer* layer() const { return static_cast<StaticsLayer*>(widget()); }
};

namespace {

QAccessibleInterface* StaticsLayerInterfaceFor(const QString& key, QObject* object) {
  // A layer has no meta-object of its own: Qt asks for it under its base class's name.
  if (key != QLatin1String("QWidget")) return nullptr;
  // Other widgets can be asked for under the same key, so the C++ type decides; null leaves them
  // to Qt's other factories.
  auto* layer = dynamic_cast<StaticsLayer*>(object);
  return layer ? new StaticsLayerInterface(layer) : nullptr;
}

}  // namespace

StaticsLayer::StaticsLayer(QWidget* window) : QWidget(window) {
  // A function-local static is initialised once, so the first layer installs the factory and later
  // ones do not repeat it.
  static const bool kFactoryInstalled =
      (QAccessible::installFactory(StaticsLayerInterfaceFor), true);
  (void)kFactoryInstalled;
  // Clicks on a frame or caption reach the window, as they pass through those controls.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(window->rect());
  // Goes beneath the siblings that exist now; Qt stacks children created later above it by
  // default.
  lower();
}

// Id 0 marks an item whose interface was never requested. Registered ones belong to Qt's
// accessibility cache, so they are deleted by id.
StaticsLayer::~StaticsLayer() {
  for (const unsigned id : accessible_ids_)
    if (id) QAccessible::deleteAccessibleInterface(id);
}

// Keeps a pointer to the template, which must therefore outlive the layer. Both vectors grow
// together so that one index fits both.
size_t StaticsLayer::Add(const DialogTemplate& tmpl, size_t index, const QRect& rect) {
  items_.push_back(Item{&tmpl, index, rect, ToQString(tmpl.controls[index].caption)});
  accessible_ids_.push_back(0);
  return items_.size() - 1;
}

// The new text is stored before the announcement, so a listener that reads the name back at once
// gets the new one.
void StaticsLayer::SetText(size_t i, const QString& text) {
  if (items_[i].text == text) return;
  items_[i].text = text;
  update(items_[i].rect);
  Announce(i, QAccessible::NameChanged);
}

void StaticsLayer::SetShown(size_t i, bool shown) {
  if (items_[i].shown == shown) return;
  items_[i].shown = shown;
  update(items_[i].rect);
  Announce(i, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
}

void StaticsLayer::SetEnabled(size_t i, bool enabled) {
  if (items_[i].enabled == enabled) return;
  items_[i].enabled = enabled;
  update(items_[i].rect);
  // Checked before AccessibleChild is called, so no interface is created when nobody would receive
  // the event.
  if (!Heard()) return;
  QAccessible::State changed;
  // Marks which state changed, not its new value, so it is true for enabling as well as disabling;
  // the receiver reads the value from the item's state().
  changed.disabled = true;
  QAccessibleStateChangeEvent event(AccessibleChild(i), changed);
  Tell(event);
}

namespace {

StaticsLayer::Listener g_listener = nullptr;

}  // namespace

// One listener serves all layers. The previous one is returned so that the caller can put it back;
// null removes the current one.
StaticsLayer::Listener StaticsLayer::SetListener(Listener listener) {
  return std::exchange(g_listener, listener);
}

// A listener counts even when no assistive tool is active, so events are still built for it.
bool StaticsLayer::Heard() {
  return g_listener || QAccessible::isActive();
}

void StaticsLayer::Tell(QAccessibleEvent& event) {
  if (g_listener) g_listener(event);
  QAccessible::updateAccessibility(&event);
}

void StaticsLayer::Announce(size_t i, int event) const {
  if (!Heard()) return;
  QAccessibleEvent announced(AccessibleChild(i), static_cast<QAccessible::Event>(event));
  Tell(announced);
}

QString StaticsLayer::Name(size_t i) const {
  // The text is compared by value, so a caption changed and later set back to its template text
  // gets the template's name again.
  const Item& item = items_[i];
  // A caption the program has set since reads as it now stands.
  if (item.text != ToQString(Row(i).caption))
    return ToQString(WithoutMnemonic(ToCString(item.text)));
  return ToQString(AccessibleNameOf(*item.tmpl, item.index));
}

QAccessibleInterface* StaticsLayer::AccessibleChild(size_t i) const {
  // The id is remembered, so repeated calls for an item return the same interface.
  if (!accessible_ids_[i])
    accessible_ids_[i] = QAccessible::registerAccessibleInterface(new StaticItemInterface(this, i));
  return QAccessible::accessibleInterface(accessible_ids_[i]);
}

void StaticsLayer::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Items are drawn in the order they were added, skipping those outside the area to be repainted.
  for (const Item& item : items_)
    if (item.shown && event->rect().intersects(item.rect)) PaintItem(painter, item);
}

void StaticsLayer::PaintItem(QPainter& painter, const Item& item) const {
  const ControlTemplate& row = item.tmpl->controls[item.index];
  // Disabling the whole layer greys an item even if its own flag is still set.
  const bool enabled = item.enabled && isEnabled();
  QPalette colors = palette();
  if (!enabled) colors.setCurrentColorGroup(QPalette::Disabled);
  const Qt::Alignment across = (row.style & kAlignCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
  if (row.kind == ControlKind::GroupBox) {
    // The frame is handed its caption here, so it must not go on to the text drawing below.
    DrawFrame(painter, item.rect, item.text, across, colors, enabled, style());
    return;
  }
  // A caption as a word-wrapped plain-text label draws it, kept inside its rectangle.
  const int flags =
      across | Qt::AlignTop | Qt::TextWordWrap |
      (item.text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
  // The clip cuts off wrapped lines that do not fit the rectangle. The same painter draws the next
  // item, so without the restore that item would be clipped to this one's rectangle too.
  painter.save();
  painter.setClipRect(item.rect, Qt::IntersectClip);
  style()->drawItemText(&painter, item.rect, flags, colors, enabled, item.text,
                        QPalette::WindowText);
  painter.restore();
}

}  // namespace tk::qt
