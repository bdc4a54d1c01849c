// The frames and captions of a dialog window, painted by one widget that lies under all the
// other controls. They take no focus and no clicks, so a widget each would only cost: the
// panel's eight frames and five captions are one widget instead of thirteen. Each is drawn
// as its own widget would draw it (a frame as the classic etched outline with its caption,
// a caption as a word-wrapped label), and assistive tools see each as a child of the layer:
// a grouping, or static text, with its accessible name.
#pragma once

#include <QWidget>
#include <vector>

#include "toolkit/template.h"

class QAccessibleEvent;
class QAccessibleInterface;

namespace tk::qt {

class StaticsLayer : public QWidget {
 public:
  // Lies over the whole of `window`, under every widget made after it.
  explicit StaticsLayer(QWidget* window);
  ~StaticsLayer() override;

  // True for the kinds of control the layer paints: frames and captions.
  static bool Paints(ControlKind kind) {
    return kind == ControlKind::GroupBox || kind == ControlKind::Static;
  }

  // Adds the frame or caption of row `index` of `tmpl` at `rect` (pixels in the window),
  // showing the row's caption; returns its number in the layer, 0 for the first.
  size_t Add(const DialogTemplate& tmpl, size_t index, const QRect& rect);
  // How many frames and captions it paints.
  size_t size() const { return items_.size(); }

  // What item `i` shows, and whether it is shown and enabled (its own flags, as a widget's:
  // an item of a window not yet shown is shown unless it was hidden). A change repaints it
  // and, while an assistive tool listens, is announced to it as a widget's would be.
  const QString& Text(size_t i) const { return items_[i].text; }
  void SetText(size_t i, const QString& text);
  bool Shown(size_t i) const { return items_[i].shown; }
  void SetShown(size_t i, bool shown);
  bool Enabled(size_t i) const { return items_[i].enabled; }
  void SetEnabled(size_t i, bool enabled);
  // Where item `i` stands, in the window's pixels.
  QRect Rect(size_t i) const { return items_[i].rect; }
  // The template row of item `i`.
  const ControlTemplate& Row(size_t i) const { return items_[i].tmpl->controls[items_[i].index]; }
  // The name assistive tools read for item `i`: AccessibleNameOf its row, or the text the
  // program has set since, without mnemonic marks.
  QString Name(size_t i) const;

  // A listener in the program's own process that hears every announcement, bridge or not
  // (Qt hands none to its own update handler while no bridge is up); returns the one before.
  using Listener = void (*)(const QAccessibleEvent& event);
  static Listener SetListener(Listener listener);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  friend class StaticsLayerInterface;
  struct Item {
    const DialogTemplate* tmpl;
    size_t index;
    QRect rect;
    QString text;
    bool shown = true;
    bool enabled = true;
  };
  void PaintItem(QPainter& painter, const Item& item) const;
  // Whether changes are announced: while an assistive tool's bridge is up or a listener is
  // set; otherwise no item's interface is made for nobody.
  static bool Heard();
  // Hands `event` to the listener, if any, and to the bridge.
  static void Tell(QAccessibleEvent& event);
  // Tells a listening assistive tool that item `i` was shown, hidden or renamed.
  void Announce(size_t i, int event) const;
  // The accessible child for item `i`, made the first time it is asked for.
  QAccessibleInterface* AccessibleChild(size_t i) const;

  std::vector<Item> items_;
  mutable std::vector<unsigned> accessible_ids_;  // per item, 0 until made
};

}  // namespace tk::qt
