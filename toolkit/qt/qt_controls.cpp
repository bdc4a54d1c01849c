#include "toolkit/qt/qt_controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QTextDocument>

#include <algorithm>

#include "toolkit/qt/qt_text.h"

namespace tk::qt {
namespace {

// One pixel of 3-D edge around `r`: `top_left` on the top and left sides, `bottom_right` on
// the bottom and right ones. Solid fills keep the many edges of the panel cheap to paint.
void DrawEdge(QPainter& painter, const QRect& r, const QColor& top_left,
              const QColor& bottom_right) {
  if (r.width() < 2 || r.height() < 2) return;
  painter.fillRect(r.left(), r.top(), r.width() - 1, 1, top_left);
  painter.fillRect(r.left(), r.top() + 1, 1, r.height() - 2, top_left);
  painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottom_right);
  painter.fillRect(r.right(), r.top(), 1, r.height() - 1, bottom_right);
}

// A one-pixel outline of `r` in `color`.
void DrawOutline(QPainter& painter, const QRect& r, const QColor& color) {
  DrawEdge(painter, r, color, color);
}

// A two-pixel 3-D edge around `r`: raised (light top-left, shadowed bottom-right) or sunken
// (the other way round).
void DrawPanel(QPainter& painter, const QRect& r, const QPalette& colors, bool sunken) {
  const QColor light = colors.color(QPalette::Light), midlight = colors.color(QPalette::Midlight);
  const QColor dark = colors.color(QPalette::Dark), shadow = colors.color(QPalette::Shadow);
  const QRect inner = r.adjusted(1, 1, -1, -1);
  if (sunken) {
    DrawEdge(painter, r, dark, light);
    DrawEdge(painter, inner, shadow, midlight);
  } else {
    DrawEdge(painter, r, light, shadow);
    DrawEdge(painter, inner, midlight, dark);
  }
}

// The face of a raised button in `r`, or one dark outline while it is held down.
void DrawRaisedFace(QPainter& painter, const QRect& r, const QPalette& colors, bool down) {
  painter.fillRect(r, colors.color(QPalette::Button));
  if (down)
    DrawOutline(painter, r, colors.color(QPalette::Dark));
  else
    DrawPanel(painter, r, colors, /*sunken=*/false);
}

// A solid triangle centred in `r` pointing along `arrow` (up, down, left or right), one
// pixel row per step: in a 14-pixel button, rows of 7, 5, 3 and 1 pixels.
void DrawArrow(QPainter& painter, const QRect& r, Qt::ArrowType arrow, const QColor& color) {
  const int rows = std::max(2, std::min(r.width(), r.height()) / 4);
  const bool vertical = arrow == Qt::UpArrow || arrow == Qt::DownArrow;
  const bool toward_start = arrow == Qt::UpArrow || arrow == Qt::LeftArrow;
  const QPoint centre = r.center();
  for (int row = 0; row < rows; ++row) {
    // Row 0 is the tip, one pixel; each row further is two pixels wider.
    const int step = (toward_start ? row : rows - 1 - row) - rows / 2;
    if (vertical)
      painter.fillRect(centre.x() - row, centre.y() + step, 2 * row + 1, 1, color);
    else
      painter.fillRect(centre.x() + step, centre.y() - row, 1, 2 * row + 1, color);
  }
}

// The desktop's style with a gap of 3 pixels between a check box and its caption, so that
// "Enable" fits beside its box in a column's width.
class NarrowCheckSpacing : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_CheckBoxLabelSpacing) return 3;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// One NarrowCheckSpacing per dialog window, kept as a child of `window`. (A style sheet
// would do the same but route all of the box's painting through the slower style-sheet
// style.)
QStyle* NarrowCheckStyle(QWidget* window) {
  static const QString kName = QStringLiteral("narrow-check-spacing");
  if (auto* style = window->findChild<NarrowCheckSpacing*>(kName, Qt::FindDirectChildrenOnly))
    return style;
  auto* style = new NarrowCheckSpacing;
  style->setObjectName(kName);
  style->setParent(window);
  return style;
}

// --- controls, one per kind of widget ---

class ButtonControl : public WidgetControl {
 public:
  ButtonControl(const ControlTemplate& row, QAbstractButton* button, ControlHost& host)
      : WidgetControl(row, button, host), button_(button) {}
  CString Text() const override { return ToCString(button_->text()); }
  void SetText(const CString& text) override { button_->setText(ToQString(text)); }
  bool Checked() const override { return button_->isCheckable() && button_->isChecked(); }
  void SetChecked(bool checked) override {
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

class LineEditControl : public WidgetControl {
 public:
  LineEditControl(const ControlTemplate& row, QLineEdit* edit, ControlHost& host)
      : WidgetControl(row, edit, host), edit_(edit) {}
  CString Text() const override { return ToCString(edit_->text()); }
  // QLineEdit::setText raises no textEdited, so the change is reported here.
  void SetText(const CString& text) override {
    edit_->setText(ToQString(text));
    host().Report(Event::Changed, Row().id);
  }

 private:
  QLineEdit* edit_;
};

class TextBoxControl : public WidgetControl {
 public:
  TextBoxControl(const ControlTemplate& row, QPlainTextEdit* box, ControlHost& host)
      : WidgetControl(row, box, host), box_(box) {}
  CString Text() const override { return WidgetToPanel(box_->toPlainText()); }
  // setPlainText raises textChanged, which a writable box reports; blocked here so that every
  // box, read-only or not, reports exactly once.
  void SetText(const CString& text) override {
    {
      const QSignalBlocker blocker(box_);
      box_->setPlainText(PanelToWidget(text));
    }
    host().Report(Event::Changed, Row().id);
  }

 private:
  QPlainTextEdit* box_;
};

class LabelControl : public WidgetControl {
 public:
  LabelControl(const ControlTemplate& row, QLabel* label, ControlHost& host)
      : WidgetControl(row, label, host), label_(label) {}
  CString Text() const override { return ToCString(label_->text()); }
  void SetText(const CString& text) override { label_->setText(ToQString(text)); }

 private:
  QLabel* label_;
};

class GroupBoxControl : public WidgetControl {
 public:
  GroupBoxControl(const ControlTemplate& row, QGroupBox* box, ControlHost& host)
      : WidgetControl(row, box, host), box_(box) {}
  CString Text() const override { return ToCString(box_->title()); }
  void SetText(const CString& text) override { box_->setTitle(ToQString(text)); }

 private:
  QGroupBox* box_;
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

// Reports a click of `button` under `id`; setChecked and setText raise no clicked signal.
void ReportClicks(QAbstractButton* button, int id, ControlHost& host) {
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [&host, id] { host.Report(Event::Clicked, id); });
}

// --- one builder per kind of control ---

std::unique_ptr<WidgetControl> BuildGroupBox(const ControlTemplate& row, QWidget* parent,
                                             ControlHost& host) {
  auto* box = new FrameBox(ToQString(row.caption), parent);
  if (row.style & kAlignCenter)
    box->setAlignment(Qt::AlignHCenter);
  else if (row.style & kAlignLeft)
    box->setAlignment(Qt::AlignLeft);
  // A frame is drawn around other controls and takes no clicks or focus of its own.
  box->setAttribute(Qt::WA_TransparentForMouseEvents);
  box->setFocusPolicy(Qt::NoFocus);
  return std::make_unique<GroupBoxControl>(row, box, host);
}

std::unique_ptr<WidgetControl> BuildRadioButton(const ControlTemplate& row, QWidget* parent,
                                                ControlHost& host) {
  const QString caption = ToQString(row.caption);
  QAbstractButton* button = nullptr;
  if (row.style & kPushLike) {
    QPushButton* push = (row.ex_style & (kExClientEdge | kExDlgModalFrame))
                            ? new FramedButton(caption, parent)
                            : new QPushButton(caption, parent);
    push->setCheckable(true);
    push->setAutoDefault(false);
    button = push;
  } else {
    button = new QRadioButton(caption, parent);
  }
  ReportClicks(button, row.id, host);
  return std::make_unique<ButtonControl>(row, button, host);
}

std::unique_ptr<WidgetControl> BuildCheckBox(const ControlTemplate& row, QWidget* parent,
                                             ControlHost& host) {
  auto* box = new QCheckBox(ToQString(row.caption), parent);
  if (row.style & kLeftText) {
    // The box sits at the right edge with the caption before it, as "Enable [x]" at the
    // foot of a column.
    box->setLayoutDirection(Qt::RightToLeft);
    box->setStyle(NarrowCheckStyle(parent));
  }
  ReportClicks(box, row.id, host);
  return std::make_unique<ButtonControl>(row, box, host);
}

std::unique_ptr<WidgetControl> BuildPushButton(const ControlTemplate& row, QWidget* parent,
                                               ControlHost& host) {
  auto* button = new QPushButton(ToQString(row.caption), parent);
  button->setAutoDefault((row.style & kDefPush) != 0);
  ReportClicks(button, row.id, host);
  return std::make_unique<ButtonControl>(row, button, host);
}

std::unique_ptr<WidgetControl> BuildEdit(const ControlTemplate& row, QWidget* parent,
                                         ControlHost& host) {
  const uint32_t s = row.style;
  const int id = row.id;
  if (s & kMultiLine) {
    auto* box = new TextBox(parent, (s & kWantReturn) != 0);
    box->setReadOnly((s & kReadOnly) != 0);
    box->setFrameShape((s & kBorder) ? QFrame::StyledPanel : QFrame::NoFrame);
    box->setLineWrapMode((s & (kAutoHScroll | kHScroll)) ? QPlainTextEdit::NoWrap
                                                         : QPlainTextEdit::WidgetWidth);
    box->setHorizontalScrollBar(new ClassicScrollBar(Qt::Horizontal, box));
    box->setVerticalScrollBar(new ClassicScrollBar(Qt::Vertical, box));
    box->setHorizontalScrollBarPolicy((s & kHScroll) ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy((s & kVScroll) ? Qt::ScrollBarAlwaysOn
                                                   : Qt::ScrollBarAlwaysOff);
    box->setTabChangesFocus(true);
    box->document()->setDocumentMargin(1);
    if (s & kReadOnly) {
      // A read-only edit sits on the dialog's surface; the text can still be selected and
      // scrolled from the keyboard.
      QPalette palette = box->palette();
      palette.setColor(QPalette::Base, palette.color(QPalette::Window));
      box->setPalette(palette);
      box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    } else {
      QObject::connect(box, &QPlainTextEdit::textChanged, box,
                       [&host, id] { host.Report(Event::Changed, id); });
    }
    return std::make_unique<TextBoxControl>(row, box, host);
  }
  auto* edit = new QLineEdit(parent);
  edit->setFrame((s & kBorder) != 0);
  edit->setReadOnly((s & kReadOnly) != 0);
  if (s & kNumber) {
    // Typed and pasted input alike: a change that would leave anything but digits is refused.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
  }
  QObject::connect(edit, &QLineEdit::textEdited, edit,
                   [&host, id] { host.Report(Event::Changed, id); });
  return std::make_unique<LineEditControl>(row, edit, host);
}

std::unique_ptr<WidgetControl> BuildStatic(const ControlTemplate& row, QWidget* parent,
                                           ControlHost& host) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(ToQString(row.caption));
  label->setAlignment(((row.style & kAlignCenter) ? Qt::AlignHCenter : Qt::AlignLeft) |
                      Qt::AlignTop);
  label->setWordWrap(true);
  label->setFocusPolicy(Qt::NoFocus);
  return std::make_unique<LabelControl>(row, label, host);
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

void FramedButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect outer = rect();
  option.rect = outer.adjusted(kBorder, kBorder, -kBorder, -kBorder);
  painter.drawControl(QStyle::CE_PushButton, option);
  // Outside a raised edge, inside it a sunken one.
  DrawPanel(painter, outer, palette(), /*sunken=*/false);
  DrawPanel(painter, outer.adjusted(2, 2, -2, -2), palette(), /*sunken=*/true);
}

void ClassicScrollBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QPalette& colors = palette();
  const auto part_rect = [&](QStyle::SubControl part) {
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
  };
  const auto held = [&](QStyle::SubControl part) {
    return (option.activeSubControls & part) && (option.state & QStyle::State_Sunken);
  };
  painter.fillRect(rect(), colors.color(QPalette::Midlight));
  const bool scrollable = isEnabled() && option.maximum > option.minimum;
  const QColor arrow_color = colors.color(scrollable ? QPalette::ButtonText : QPalette::Dark);
  const bool vertical = orientation() == Qt::Vertical;
  const struct {
    QStyle::SubControl part;
    Qt::ArrowType arrow;
  } arrows[] = {
      {QStyle::SC_ScrollBarSubLine, vertical ? Qt::UpArrow : Qt::LeftArrow},
      {QStyle::SC_ScrollBarAddLine, vertical ? Qt::DownArrow : Qt::RightArrow},
  };
  for (const auto& [part, arrow] : arrows) {
    const QRect button = part_rect(part);
    if (button.isEmpty()) continue;
    const bool down = scrollable && held(part);
    DrawRaisedFace(painter, button, colors, down);
    DrawArrow(painter, down ? button.translated(1, 1) : button, arrow, arrow_color);
  }
  if (scrollable) DrawRaisedFace(painter, part_rect(QStyle::SC_ScrollBarSlider), colors, false);
}

void FrameBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFontMetrics metrics(font());
  const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
  // An etched line: a dark outline with a light one a pixel further in and down.
  DrawOutline(painter, frame.adjusted(1, 1, 0, 0), palette().color(QPalette::Light));
  DrawOutline(painter, frame.adjusted(0, 0, -1, -1), palette().color(QPalette::Dark));
  const QString caption = title();
  if (caption.isEmpty()) return;
  // A left or right caption stands one character in from the corner; a centred one may use
  // all the width between the frame's sides.
  const int gap = metrics.averageCharWidth() / 2;
  const bool centred = (alignment() & Qt::AlignHCenter) != 0;
  const int margin = centred ? gap + 1 : metrics.averageCharWidth();
  const int text_width = std::min(metrics.horizontalAdvance(caption), width() - 2 * margin);
  const int left = centred                          ? (width() - text_width) / 2
                   : (alignment() & Qt::AlignRight) ? width() - margin - text_width
                                                    : margin;
  const QRect text(left, 0, text_width, metrics.height());
  painter.fillRect(text.adjusted(-gap, 0, gap, 0), palette().brush(QPalette::Window));
  style()->drawItemText(&painter, text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                        palette(), isEnabled(), caption, QPalette::WindowText);
}

std::unique_ptr<WidgetControl> BuildControl(const DialogTemplate& tmpl, size_t index,
                                            QWidget* parent, BaseUnits base, ControlHost& host) {
  const ControlTemplate& row = tmpl.controls[index];
  std::unique_ptr<WidgetControl> control;
  switch (row.kind) {
    case ControlKind::GroupBox:
      control = BuildGroupBox(row, parent, host);
      break;
    case ControlKind::RadioButton:
      control = BuildRadioButton(row, parent, host);
      break;
    case ControlKind::CheckBox:
      control = BuildCheckBox(row, parent, host);
      break;
    case ControlKind::PushButton:
      control = BuildPushButton(row, parent, host);
      break;
    case ControlKind::Edit:
      control = BuildEdit(row, parent, host);
      break;
    case ControlKind::Static:
      control = BuildStatic(row, parent, host);
      break;
  }
  QWidget* widget = control->widget();
  widget->setGeometry(ToPixels(row.rect, base));
  widget->setObjectName(ToQString(row.name));
  widget->setAccessibleName(AccessibleNameOf(tmpl, index));
  if (widget->focusPolicy() != Qt::NoFocus)
    widget->setFocusPolicy((row.style & kTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
  return control;
}

void JoinGroup(WidgetControl& control, QButtonGroup* group) {
  if (auto* button = qobject_cast<QAbstractButton*>(control.widget()))
    group->addButton(button, control.Row().id);
}

}  // namespace tk::qt
