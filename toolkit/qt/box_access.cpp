#include "toolkit/qt/box_access.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace tk::qt {
namespace {

class ReadOnlyBoxInterface : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ReadOnlyBoxInterface(QPlainTextEdit* box)
      : QAccessibleWidget(box, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return nullptr;
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = false;
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Read();
    return QAccessibleWidget::text(t);
  }
  // The box shows only what the program sets.
  void setText(QAccessible::Text, const QString&) override {}

  // --- text: the whole text is one run with no attributes of its own ---
  QString attributes(int offset, int* start, int* end) const override {
    const int count = characterCount();
    *start = offset < 0 || offset > count ? -1 : 0;
    *end = offset < 0 || offset > count ? -1 : count;
    return QString();
  }
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    const QTextCursor cursor = box()->textCursor();
    if (index != 0 || !cursor.hasSelection()) return;
    *start = cursor.selectionStart();
    *end = cursor.selectionEnd();
  }
  int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index != 0) return;
    QTextCursor cursor = box()->textCursor();
    cursor.clearSelection();
    box()->setTextCursor(cursor);
  }
  void setSelection(int index, int start, int end) override {
    if (index != 0) return;
    QTextCursor cursor = box()->textCursor();
    cursor.setPosition(Clamped(start));
    cursor.setPosition(Clamped(end), QTextCursor::KeepAnchor);
    box()->setTextCursor(cursor);
  }
  int cursorPosition() const override { return box()->textCursor().position(); }
  void setCursorPosition(int position) override {
    QTextCursor cursor = box()->textCursor();
    cursor.setPosition(Clamped(position));
    box()->setTextCursor(cursor);
  }
  QString text(int start, int end) const override {
    const QString whole = Read();
    start = qBound(0, start, static_cast<int>(whole.size()));
    end = qBound(start, end, static_cast<int>(whole.size()));
    return whole.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(box()->toPlainText().size()); }
  QRect characterRect(int offset) const override {
    const QString whole = box()->toPlainText();
    if (offset < 0 || offset >= whole.size()) return QRect();
    QTextCursor cursor(box()->document());
    cursor.setPosition(offset);
    const QRect caret = box()->cursorRect(cursor);
    const int width = QFontMetrics(box()->font()).horizontalAdvance(whole.at(offset));
    const QPoint at = box()->viewport()->mapToGlobal(caret.topLeft());
    return QRect(at, QSize(width, caret.height()));
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = box()->viewport()->mapFromGlobal(point);
    if (!box()->viewport()->rect().contains(local)) return -1;
    return box()->cursorForPosition(local).position();
  }
  void scrollToSubstring(int start, int) override {
    setCursorPosition(start);
    box()->ensureCursorVisible();
  }

 private:
  QPlainTextEdit* box() const { return static_cast<QPlainTextEdit*>(widget()); }
  int Clamped(int offset) const { return qBound(0, offset, characterCount()); }
  // The text as read: a box that shows all of it is one line, its breaks read as spaces
  // (the same length, so every offset stays where the caret is).
  QString Read() const {
    QString whole = box()->toPlainText();
    if (box()->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
      whole.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return whole;
  }
};

QAccessibleInterface* BoxInterfaceFor(const QString& key, QObject* object) {
  if (key != QLatin1String("QPlainTextEdit")) return nullptr;
  auto* box = static_cast<QPlainTextEdit*>(object);
  if (!box->isReadOnly()) return nullptr;
  return new ReadOnlyBoxInterface(box);
}

}  // namespace

void OfferBoxAccess() {
  static const bool kFactoryInstalled = (QAccessible::installFactory(BoxInterfaceFor), true);
  (void)kFactoryInstalled;
}

}  // namespace tk::qt
