#include "toolkit/qt/qt_controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QValidator>

#include <limits>

#include "toolkit/column_names.h"
#include "toolkit/edit_rules.h"
#include "toolkit/qt/button_access.h"
#include "toolkit/qt/classic_widgets.h"
#include "toolkit/qt/edit_access.h"
#include "toolkit/qt/narrow_check_style.h"
#include "toolkit/qt/qt_text.h"

namespace tk::qt {
namespace {

// --- controls, one per kind of widget ---

class ButtonControl : public WidgetControl {
 public:
  ButtonControl(const ControlTemplate& row, QAbstractButton* button, ControlHost& host)
      : WidgetControl(row, button, host), button_(button) {}
  CString Text() const override { return ToCString(button_->text()); }
  void PutText(const CString& text) override { button_->setText(ToQString(text)); }
  bool Checked() const override { return button_->isCheckable() && button_->isChecked(); }
  void PutChecked(bool checked) override {
    if (!button_->isCheckable() || button_->isChecked() == checked) return;
    QButtonGroup* group = button_->group();
    if (!checked && group && group->exclusive()) {
      // An exclusive group keeps one button down by itself; the program may still clear it.
      group->setExclusive(false);
      button_->setChecked(false);
      group->setExclusive(true);
    } else {
      button_->setChecked(checked);
    }
  }
  QAbstractButton* button() const { return button_; }

 private:
  QAbstractButton* button_;
};

// A single-line edit. Every change of its text, by whatever path (typing, a paste, undo, an
// assistive tool setting or editing the text), is heard once through textChanged. Typed and
// pasted changes pass the edit's validator first; a change that bypassed it and breaks the
// validator's rule (digits only, the length) is taken back unheard, as a refused paste is.
// A read-only edit shows only what the program sets: an assistive tool's text is taken back.
class LineEditControl : public WidgetControl {
 public:
  LineEditControl(const ControlTemplate& row, QLineEdit* edit, ControlHost& host)
      : WidgetControl(row, edit, host), edit_(edit), kept_(edit->text()) {
    heard_ = QObject::connect(edit, &QLineEdit::textChanged, edit,
                              [this](const QString& text) { Changed(text); });
  }
  ~LineEditControl() override { QObject::disconnect(heard_); }
  LineEditControl(const LineEditControl&) = delete;
  LineEditControl& operator=(const LineEditControl&) = delete;
  CString Text() const override { return ToCString(edit_->text()); }
  // The program's text goes in whatever it holds, unheard.
  void PutText(const CString& text) override { Put(ToQString(text)); }

 private:
  void Put(const QString& text) {
    setting_ = true;
    edit_->setText(text);
    setting_ = false;
    kept_ = edit_->text();
  }
  void Changed(const QString& text) {
    if (setting_) return;
    QString checked = text;
    int at = 0;
    if (edit_->isReadOnly() ||
        (edit_->validator() && edit_->validator()->validate(checked, at) == QValidator::Invalid)) {
      Put(kept_);
      return;
    }
    kept_ = text;
    if (ChangedByAssistiveTool(edit_)) {
      // Heard once the tool's call has been answered: a message box the change brings must
      // not keep the tool waiting for its reply.
      ControlHost* host = &this->host();
      const int id = Row().id;
      QMetaObject::invokeMethod(
          edit_, [host, id] { host->Report(Event::Changed, id); }, Qt::QueuedConnection);
      return;
    }
    host().Report(Event::Changed, Row().id);
  }

  QLineEdit* edit_;
  QString kept_;  // the text last heard or set, which a refused change leaves
  bool setting_ = false;
  QMetaObject::Connection heard_;
};

// A multi-line edit. Every change of a writable box's text, by whatever path (typing, a
// paste, an assistive tool), is heard once through textChanged. A read-only box shows only
// what the program sets: a change from outside (an assistive tool setting or editing the
// text, which Qt lets through a read-only box) is taken back unheard, so the parameters line
// "roll 1  6-sided dice" cannot be overwritten with "300".
class TextBoxControl : public WidgetControl {
 public:
  TextBoxControl(const ControlTemplate& row, QPlainTextEdit* box, ControlHost& host)
      : WidgetControl(row, box, host), box_(box), kept_(box->toPlainText()) {
    heard_ = QObject::connect(box, &QPlainTextEdit::textChanged, box, [this] { Changed(); });
  }
  ~TextBoxControl() override { QObject::disconnect(heard_); }
  TextBoxControl(const TextBoxControl&) = delete;
  TextBoxControl& operator=(const TextBoxControl&) = delete;
  CString Text() const override { return WidgetToPanel(box_->toPlainText()); }
  // The program's text goes in unheard, whether the box is read-only or not.
  void PutText(const CString& text) override { Put(PanelToWidget(text)); }

 private:
  void Put(const QString& text) {
    kept_ = text;
    const QSignalBlocker blocker(box_);
    box_->setPlainText(text);
  }
  void Changed() {
    if (box_->isReadOnly()) {
      Put(kept_);
      return;
    }
    host().Report(Event::Changed, Row().id);
  }

  QPlainTextEdit* box_;
  QString kept_;  // a read-only box's text as the program last set it
  QMetaObject::Connection heard_;
};

// A multi-line edit that can keep the Return key from the dialog's default button.
class TextBox : public QPlainTextEdit {
 public:
  TextBox(QWidget* parent, bool keeps_return)
      : QPlainTextEdit(parent), keeps_return_(keeps_return) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && keeps_return_ && isReadOnly()) {
      event->accept();
      return;
    }
    QPlainTextEdit::keyPressEvent(event);
  }

 private:
  bool keeps_return_;
};

// Refuses an edit's change, typed or pasted, that would leave a text the edit may not hold
// (EditMayHold: more than kEditHolds characters or, in a number edit, anything but digits,
// judged on the whole text the change would leave); the edit then keeps the text it had.
class EditValidator : public QValidator {
 public:
  EditValidator(const ControlTemplate& row, QObject* parent) : QValidator(parent), row_(&row) {}
  State validate(QString& text, int&) const override {
    const std::u16string_view whole(reinterpret_cast<const char16_t*>(text.utf16()),
                                    static_cast<size_t>(text.size()));
    return EditMayHold(*row_, whole) ? Acceptable : Invalid;
  }

 private:
  const ControlTemplate* row_;
};

// Reports a click of `button` under `id`; setChecked and setText raise no clicked signal.
void ReportClicks(QAbstractButton* button, int id, ControlHost& host) {
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [&host, id] { host.Report(Event::Clicked, id); });
}

// --- one builder per kind of control ---

std::unique_ptr<WidgetControl> BuildRadioButton(const ControlTemplate& row, const QString& caption,
                                                QWidget* parent, ControlHost& host) {
  QAbstractButton* button = nullptr;
  if (row.style & kPushLike) {
    QPushButton* push = (row.ex_style & (kExClientEdge | kExDlgModalFrame))
                            ? new FramedButton(caption, parent)
                            : new ClassicButton(caption, parent);
    push->setCheckable(true);
    push->setAutoDefault(false);
    button = push;
  } else {
    button = new PlainRadioButton(caption, parent);
  }
  ReportClicks(button, row.id, host);
  return std::make_unique<ButtonControl>(row, button, host);
}

std::unique_ptr<WidgetControl> BuildCheckBox(const ControlTemplate& row, const QString& caption,
                                             QWidget* parent, ControlHost& host) {
  auto* box = new ClassicCheckBox(caption, parent);
  if (row.style & kLeftText) {
    // The box sits at the right edge with the caption before it, as "Enable [x]" at the
    // foot of a column.
    box->setLayoutDirection(Qt::RightToLeft);
    box->setStyle(NarrowCheckStyle(parent));
  }
  ReportClicks(box, row.id, host);
  return std::make_unique<ButtonControl>(row, box, host);
}

std::unique_ptr<WidgetControl> BuildPushButton(const ControlTemplate& row, const QString& caption,
                                               QWidget* parent, ControlHost& host) {
  auto* button = new ClassicButton(caption, parent);
  button->setAutoDefault((row.style & kDefPush) != 0);
  ReportClicks(button, row.id, host);
  return std::make_unique<ButtonControl>(row, button, host);
}

std::unique_ptr<WidgetControl> BuildEdit(const ControlTemplate& row, const CString& text,
                                         QWidget* parent, ControlHost& host) {
  const uint32_t s = row.style;
  if (s & kMultiLine) {
    auto* box = new TextBox(parent, (s & kWantReturn) != 0);
    box->setReadOnly((s & kReadOnly) != 0);
    box->setFrameShape((s & kBorder) ? QFrame::StyledPanel : QFrame::NoFrame);
    box->setLineWrapMode((s & (kAutoHScroll | kHScroll)) ? QPlainTextEdit::NoWrap
                                                         : QPlainTextEdit::WidgetWidth);
    // A box shows the scroll bars its style asks for, in the classic look, and never the
    // others (those stay the scroll area's own, hidden).
    if (s & kHScroll) box->setHorizontalScrollBar(new ClassicScrollBar(Qt::Horizontal, box));
    if (s & kVScroll) box->setVerticalScrollBar(new ClassicScrollBar(Qt::Vertical, box));
    box->setHorizontalScrollBarPolicy((s & kHScroll) ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy((s & kVScroll) ? Qt::ScrollBarAlwaysOn
                                                   : Qt::ScrollBarAlwaysOff);
    box->setTabChangesFocus(true);
    box->document()->setDocumentMargin(1);
    if (!text.empty()) box->setPlainText(PanelToWidget(text));
    if (s & kReadOnly) {
      // A read-only edit sits on the dialog's surface, in whatever palette the window takes
      // later too; the text can still be selected and scrolled from the keyboard.
      box->viewport()->setBackgroundRole(QPalette::Window);
      box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    return std::make_unique<TextBoxControl>(row, box, host);
  }
  auto* edit = new QLineEdit(parent);
  edit->setFrame((s & kBorder) != 0);
  edit->setReadOnly((s & kReadOnly) != 0);
  // The edit holds kEditHolds characters. Qt's own length limit would cut a longer paste
  // short without a word ("0000…7" would lose its 7), so the widget takes any length and the
  // validator refuses a change that does not fit whole, typed or pasted.
  edit->setMaxLength(std::numeric_limits<int>::max());
  edit->setValidator(new EditValidator(row, edit));
  if (!text.empty()) edit->setText(ToQString(text));
  return std::make_unique<LineEditControl>(row, edit, host);
}

// A button or check box with a one-line caption and no mnemonic: assistive tools read the
// caption as its name, the name AccessibleNameOf gives it ("12" for the value button "12").
bool NamedByItsCaption(const ControlTemplate& row) {
  const bool button = row.kind == ControlKind::PushButton || row.kind == ControlKind::RadioButton ||
                      row.kind == ControlKind::CheckBox;
  return button && !row.caption.empty() &&
         row.caption.find_first_of("&\n\r\t") == std::string_view::npos;
}

}  // namespace

bool WidgetControl::Visible() const {
  return !widget_->isHidden();
}

void WidgetControl::SetVisible(bool visible) {
  widget_->setVisible(visible);
}

bool WidgetControl::Enabled() const {
  return !widget_->testAttribute(Qt::WA_ForceDisabled);
}

void WidgetControl::SetEnabled(bool enabled) {
  widget_->setEnabled(enabled);
}

std::unique_ptr<WidgetControl> BuildControl(const DialogTemplate& tmpl, size_t index,
                                            const CString& text, QWidget* parent, BaseUnits base,
                                            ControlHost& host) {
  const ControlTemplate& row = tmpl.controls[index];
  OfferChoiceAccess();
  OfferEditAccess();
  std::unique_ptr<WidgetControl> control;
  switch (row.kind) {
    case ControlKind::GroupBox:
    case ControlKind::Static:
      return nullptr;  // painted by the window's StaticsLayer
    case ControlKind::RadioButton:
      control = BuildRadioButton(row, ToQString(text), parent, host);
      break;
    case ControlKind::CheckBox:
      control = BuildCheckBox(row, ToQString(text), parent, host);
      break;
    case ControlKind::PushButton:
      control = BuildPushButton(row, ToQString(text), parent, host);
      break;
    case ControlKind::Edit:
      control = BuildEdit(row, text, parent, host);
      break;
  }
  QWidget* widget = control->widget();
  widget->setGeometry(ToQRect(row.rect, base));
  widget->setObjectName(ToQString(row.name));
  // A check box that shows a column reads what it shows: "Enable Add to each roll".
  std::string name = SwitchNameOf(tmpl, index);
  if (name.empty() && !NamedByItsCaption(row)) name = AccessibleNameOf(tmpl, index);
  if (!name.empty()) widget->setAccessibleName(ToQString(name));
  if (widget->focusPolicy() != Qt::NoFocus)
    widget->setFocusPolicy((row.style & kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
  return control;
}

void JoinGroup(WidgetControl& control, QButtonGroup* group) {
  if (auto* button = qobject_cast<QAbstractButton*>(control.widget()))
    group->addButton(button, control.Row().id);
}

}  // namespace tk::qt
