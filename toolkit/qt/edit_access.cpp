#include "toolkit/qt/edit_access.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tk::qt {
namespace {

const QLineEdit* g_changing = nullptr;  // the edit a tool's call is changing now

class LineEditInterface : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
 public:
  explicit LineEditInterface(QLineEdit* edit)
      : QAccessibleWidget(edit, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface && !edit()->isReadOnly())
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !edit()->isReadOnly();
    state.readOnly = edit()->isReadOnly();
    state.selectableText = true;
    return state;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return edit()->text();
    return QAccessibleWidget::text(t);
  }
  // A tool's value goes in as its editable text would put it.
  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) return QAccessibleWidget::setText(t, text);
    if (!edit()->isReadOnly()) Change(text, static_cast<int>(text.size()));
  }

  // --- text: the whole text is one run with no attributes of its own ---
  QString attributes(int offset, int* start, int* end) const override {
    const int count = characterCount();
    *start = offset < 0 || offset > count ? -1 : 0;
    *end = offset < 0 || offset > count ? -1 : count;
    return QString();
  }
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !edit()->hasSelectedText()) return;
    *start = edit()->selectionStart();
    *end = *start + static_cast<int>(edit()->selectedText().size());
  }
  int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) edit()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) edit()->setSelection(start, end - start);
  }
  int cursorPosition() const override { return edit()->cursorPosition(); }
  void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
  QString text(int start, int end) const override {
    const QString whole = edit()->text();
    start = qBound(0, start, static_cast<int>(whole.size()));
    end = qBound(start, end, static_cast<int>(whole.size()));
    return whole.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(edit()->text().size()); }
  QRect characterRect(int offset) const override {
    const QString whole = edit()->text();
    if (offset < 0 || offset >= whole.size()) return QRect();
    const QFontMetrics metrics(edit()->font());
    const QRect inside = TextArea();
    const int x = inside.left() + metrics.horizontalAdvance(whole.left(offset));
    const QRect local(x, inside.top(), metrics.horizontalAdvance(whole.at(offset)),
                      inside.height());
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
  }
  void scrollToSubstring(int, int end) override { edit()->setCursorPosition(end); }

  // --- editable text: the text the call would leave goes in as one change ---
  void deleteText(int start, int end) override {
    const QString whole = edit()->text();
    start = qBound(0, start, static_cast<int>(whole.size()));
    end = qBound(start, end, static_cast<int>(whole.size()));
    Change(QString(whole).remove(start, end - start), start);
  }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    const QString whole = edit()->text();
    start = qBound(0, start, static_cast<int>(whole.size()));
    end = qBound(start, end, static_cast<int>(whole.size()));
    Change(QString(whole).replace(start, end - start, text), start + static_cast<int>(text.size()));
  }

 private:
  QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
  // Where the text is drawn inside the frame, in the edit's own pixels.
  QRect TextArea() const {
    QStyleOptionFrame option;
    option.initFrom(edit());
    option.lineWidth = edit()->hasFrame() ? 1 : 0;
    const QRect area =
        edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
    return area.marginsRemoved(edit()->textMargins());
  }
  // Puts `text` in as the tool's change, with the caret at `caret` when it is taken.
  void Change(const QString& text, int caret) {
    if (edit()->isReadOnly()) return;
    const QPointer<QLineEdit> changed(edit());
    g_changing = changed;
    changed->setText(text);
    g_changing = nullptr;
    if (changed && changed->text() == text) changed->setCursorPosition(caret);
  }
};

QAccessibleInterface* EditInterfaceFor(const QString& key, QObject* object) {
  if (key != QLatin1String("QLineEdit")) return nullptr;
  return new LineEditInterface(static_cast<QLineEdit*>(object));
}

}  // namespace

void OfferEditAccess() {
  static const bool kFactoryInstalled = (QAccessible::installFactory(EditInterfaceFor), true);
  (void)kFactoryInstalled;
}

bool ChangedByAssistiveTool(const QLineEdit* edit) {
  return edit != nullptr && edit == g_changing;
}

}  // namespace tk::qt
