#include "toolkit/qt/qt_site.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QMessageBox>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <algorithm>

#include "toolkit/qt/qt_icon.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/radio_groups.h"

namespace tk::qt {
namespace {

Qt::WindowFlags FlagsOf(const DialogTemplate& tmpl) {
  // A window of its own (a task-bar entry) for an application window, else a dialog; the
  // template's caption, system menu and minimise box; never a maximise box or sizing border.
  Qt::WindowFlags flags = (tmpl.style & kWsExAppWindow) ? Qt::Window : Qt::Dialog;
  flags |= Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
  if (tmpl.style & kWsCaption) flags |= Qt::WindowTitleHint;
  if (tmpl.style & kWsSysMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (tmpl.style & kWsMinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

}  // namespace

// Lies over every control while the window is minimised, so that the minimised window shows
// what the dialog paints (its icon) rather than its controls.
class QtSite::IconLayer : public QWidget {
 public:
  IconLayer(QtSite& site, QWidget* parent) : QWidget(parent), site_(site) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override { site_.Paint(this); }

 private:
  QtSite& site_;
};

DialogWindow::DialogWindow(QtSite& site, Qt::WindowFlags flags)
    : QDialog(nullptr, flags), site_(site) {}

void DialogWindow::reject() {
  // Esc and the close button: the dialog's cancel command decides whether the window ends.
  site_.Report(Event::Command, IDCANCEL);
}

bool DialogWindow::focusNextPrevChild(bool next) {
  return site_.MoveFocus(next);
}

void DialogWindow::paintEvent(QPaintEvent*) {
  if (site_.icon_layer_ && site_.icon_layer_->isHidden()) site_.Paint(this);
}

void DialogWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) site_.MinimizedChanged();
  QDialog::changeEvent(event);
}

QtSite::QtSite(const DialogTemplate& tmpl, CDialog& dialog)
    : template_(&tmpl), dialog_(&dialog), font_(TemplateFont(tmpl)), base_(BaseUnitsOf(font_)) {
  window_ = std::make_unique<DialogWindow>(*this, FlagsOf(tmpl));
  window_->setFont(font_);
  window_->setWindowTitle(ToQString(tmpl.caption));
  window_->setFixedSize(ToPixels(DlgRect{0, 0, tmpl.rect.cx, tmpl.rect.cy}, base_).size());

  controls_.reserve(tmpl.controls.size());
  for (size_t i = 0; i < tmpl.controls.size(); ++i)
    controls_.push_back(BuildControl(tmpl, i, window_.get(), base_, *this));

  for (const RadioGroup& run : DeriveRadioGroups(tmpl)) {
    auto* group = new QButtonGroup(window_.get());
    group->setExclusive(true);
    for (size_t index : run.buttons) JoinGroup(*controls_[index], group);
    groups_.push_back(group);
  }

  // Tab visits the tab-stop controls in template order.
  QWidget* previous = nullptr;
  for (size_t i = 0; i < tmpl.controls.size(); ++i) {
    QWidget* widget = WidgetAt(i);
    if (!(tmpl.controls[i].style & kTabStop) || widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
    tab_stops_.push_back(widget);
  }

  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window_.get());
  QObject::connect(help, &QShortcut::activated, window_.get(),
                   [this] { Report(Event::Command, ID_HELP); });

  icon_layer_ = new IconLayer(*this, window_.get());
  icon_layer_->setGeometry(window_->rect());
  icon_layer_->hide();
}

QtSite::~QtSite() {
  ended_ = true;
  painter_.reset();
  controls_.clear();
  window_.reset();
}

QWidget* QtSite::Widget(int id) const {
  const int index = IndexOfId(*template_, id);
  return index < 0 ? nullptr : WidgetAt(static_cast<size_t>(index));
}

QButtonGroup* QtSite::GroupOf(int id) const {
  auto* button = qobject_cast<QAbstractButton*>(Widget(id));
  return button ? button->group() : nullptr;
}

QIcon QtSite::window_icon() const {
  QIcon icon = ToQIcon(big_icon_);
  if (small_icon_ != big_icon_) {
    const QIcon small = ToQIcon(small_icon_);
    for (const QSize& size : small.availableSizes()) icon.addPixmap(small.pixmap(size));
  }
  return icon;
}

void QtSite::Report(Event event, int id) {
  if (ended_) return;
  dialog_->Dispatch(event, id);
}

int QtSite::ShowMessage(const CString& text, const CString& caption, unsigned) {
  QMessageBox box(window_.get());
  box.setWindowTitle(ToQString(caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQString(text));
  box.setIcon(QMessageBox::NoIcon);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  return IDOK;
}

int QtSite::RunModal() {
  if (ended_) return end_code_;  // ended while it was being set up: never shown
  running_ = true;
  const int result = window_->exec();
  running_ = false;
  return ended_ ? end_code_ : result;
}

void QtSite::EndModal(int code) {
  ended_ = true;
  end_code_ = code;
  window_->done(code);
}

void QtSite::SetIcon(HICON icon, int which) {
  if (which == ICON_BIG)
    big_icon_ = icon;
  else
    small_icon_ = icon;
  window_->setWindowIcon(window_icon());
}

bool QtSite::IsIconic() const {
  return (window_->windowState() & Qt::WindowMinimized) != 0;
}

PixelSize QtSite::ClientSize() const {
  return PixelSize{window_->width(), window_->height()};
}

PixelSize QtSite::SystemIconSize() const {
  const int size = window_->style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, window_.get());
  return PixelSize{size, size};
}

QPainter* QtSite::Painter() {
  if (!paint_surface_) return nullptr;
  if (!painter_) painter_ = std::make_unique<QPainter>(paint_surface_);
  return painter_.get();
}

void QtSite::EraseIconBackground() {
  if (QPainter* painter = Painter())
    painter->fillRect(paint_surface_->rect(), window_->palette().window());
}

void QtSite::DrawIcon(int x, int y, HICON icon) {
  QPainter* painter = Painter();
  const QPixmap picture = ToPixmap(icon, SystemIconSize().width);
  if (painter && !picture.isNull()) painter->drawPixmap(x, y, picture);
}

void QtSite::Paint(QWidget* surface) {
  paint_surface_ = surface;
  dialog_->Dispatch(Event::Paint, 0);
  painter_.reset();
  paint_surface_ = nullptr;
}

bool QtSite::MoveFocus(bool next) {
  const auto count = static_cast<std::ptrdiff_t>(tab_stops_.size());
  if (count == 0) return false;
  const auto found = std::find(tab_stops_.begin(), tab_stops_.end(), window_->focusWidget());
  std::ptrdiff_t at = found == tab_stops_.end() ? (next ? -1 : count) : found - tab_stops_.begin();
  for (std::ptrdiff_t step = 0; step < count; ++step) {
    at = ((next ? at + 1 : at - 1) + count) % count;
    QWidget* candidate = tab_stops_[static_cast<size_t>(at)];
    if (candidate->isVisible() && candidate->isEnabled()) {
      candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return false;
}

void QtSite::MinimizedChanged() {
  if (!icon_layer_) return;
  if (IsIconic()) {
    icon_layer_->raise();
    icon_layer_->show();
  } else {
    icon_layer_->hide();
  }
}

std::unique_ptr<DialogSite> QtPlatform::CreateSite(const DialogTemplate& tmpl, CDialog& dialog) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
  return std::make_unique<QtSite>(tmpl, dialog);
}

}  // namespace tk::qt
