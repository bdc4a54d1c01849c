#include "toolkit/qt/qt_site.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>

#include "toolkit/column_names.h"
#include "toolkit/qt/announcer.h"
#include "toolkit/qt/caption_bar.h"
#include "toolkit/qt/dialog_access.h"
#include "toolkit/qt/group_access.h"
#include "toolkit/qt/qt_icon.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/statics_layer.h"
#include "toolkit/qt/text_window.h"
#include "toolkit/qt/window_placement.h"
#include "toolkit/stored_control.h"
#include "toolkit/tab_order.h"

namespace tk::qt {
namespace {

Qt::WindowFlags FlagsOf(const DialogTemplate& tmpl) {
  // A window of its own (a task-bar entry) for an application window, else a dialog; the
  // template's caption, system menu and minimise box; never a maximise box or sizing border.
  Qt::WindowFlags flags = (tmpl.style & kWsExAppWindow) ? Qt::Window : Qt::Dialog;
  // Where the platform's own caption bar would offer a maximise box, ours stands in for it
  // (Qt drops the frameless hint when any caption hint is given with it).
  if ((tmpl.style & kWsCaption) && WantsCaptionBar())
    return flags | Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint;
  flags |= Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
  if (tmpl.style & kWsCaption) flags |= Qt::WindowTitleHint;
  if (tmpl.style & kWsSysMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (tmpl.style & kWsMinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

// `text` as a multi-line edit gives it back once set: "a\r\r\nb" stays, a non-breaking space
// comes back as a blank.
CString AsDocumentGivesItBack(const CString& text) {
  QTextDocument document;
  document.setPlainText(PanelToWidget(text));
  return WidgetToPanel(document.toPlainText());
}

}  // namespace

// A frame or caption: the window's statics layer paints it and keeps its state.
class QtSite::PaintedControl {
 public:
  PaintedControl(StaticsLayer& layer, size_t item) : layer_(layer), item_(item) {}

  CString Text() const { return ToCString(layer_.Text(item_)); }
  void PutText(const CString& text) { layer_.SetText(item_, ToQString(text)); }
  bool Visible() const { return layer_.Shown(item_); }
  void SetVisible(bool visible) { layer_.SetShown(item_, visible); }
  bool Enabled() const { return layer_.Enabled(item_); }
  void SetEnabled(bool enabled) { layer_.SetEnabled(item_, enabled); }

 private:
  StaticsLayer& layer_;
  size_t item_;  // its number in the layer
};

// A control whose widget is not built yet: the core's plain values, keeping the text as the
// widget would give it back ("1" set into a hidden edit reads "1"; a multi-line edit gives a
// non-breaking space back as a blank).
class QtSite::StandIn : public StoredControl {
 public:
  StandIn(QtSite& site, size_t index) : StoredControl(site, index) {
    if (Row().kind != ControlKind::Edit) text_ = ToCString(ToQString(Row().caption));
  }
  void PutText(const CString& text) override {
    text_ = Row().kind == ControlKind::Edit && (Row().style & kMultiLine)
                ? AsDocumentGivesItBack(text)
                : ToCString(ToQString(text));
  }

 private:
  friend class QtSite;
};

// One control of the window as the dialog holds it: each call goes to what realises the
// control now (its painted item, its stand-in or its widget's control). Shown while the window
// is up, a stand-in has its widget built and hands over to it.
class QtSite::Entry : public ControlBase {
 public:
  Entry(QtSite& site, size_t index) : ControlBase(site, index), site_(site) {}

  CString Text() const override {
    return painted ? painted->Text() : built ? built->Text() : stand_in->Text();
  }
  bool Checked() const override {
    return built ? built->Checked() : stand_in && stand_in->Checked();
  }
  bool Visible() const override {
    return painted ? painted->Visible() : built ? built->Visible() : stand_in->Visible();
  }
  void SetVisible(bool visible) override {
    if (painted) return painted->SetVisible(visible);
    if (!built && visible && site_.window_->isVisible()) site_.Built(index());
    built ? built->SetVisible(visible) : stand_in->SetVisible(visible);
  }
  bool Enabled() const override {
    return painted ? painted->Enabled() : built ? built->Enabled() : stand_in->Enabled();
  }
  void SetEnabled(bool enabled) override {
    if (painted) return painted->SetEnabled(enabled);
    built ? built->SetEnabled(enabled) : stand_in->SetEnabled(enabled);
  }

  std::unique_ptr<PaintedControl> painted;  // a frame or caption
  std::unique_ptr<StandIn> stand_in;        // any other control, until its widget is built
  std::unique_ptr<WidgetControl> built;     // its widget's control, once built

 protected:
  void PutText(const CString& text) override {
    if (painted) return painted->PutText(text);
    built ? built->PutText(text) : stand_in->PutText(text);
  }
  void PutChecked(bool checked) override {
    built ? built->PutChecked(checked) : stand_in->PutChecked(checked);
  }

 private:
  QtSite& site_;
};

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

// The client area below a caption bar of our own: the dialog's paint lands here, as it would
// on the window's own client area.
class QtSite::ClientArea : public QWidget {
 public:
  ClientArea(QtSite& site, QWidget* parent) : QWidget(parent), site_(site) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!site_.icon_layer_ || site_.icon_layer_->isHidden()) site_.Paint(this);
  }

 private:
  QtSite& site_;
};

DialogWindow::DialogWindow(QtSite& site, Qt::WindowFlags flags)
    : QDialog(nullptr, flags), site_(site) {
  OfferDialogAccess();  // before any tool can ask for the window's interface
}

void DialogWindow::setVisible(bool visible) {
  if (visible) site_.BuildShown();
  if (visible && !isVisible()) PlaceOnScreen(this);
  QDialog::setVisible(visible);
}

void DialogWindow::reject() {
  // Esc and the close button: the dialog's cancel command decides whether the window ends.
  site_.Report(Event::Command, IDCANCEL);
}

bool DialogWindow::focusNextPrevChild(bool next) {
  return site_.MoveFocus(next);
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  const bool forward = key->key() == Qt::Key_Down || key->key() == Qt::Key_Right;
  const bool back = key->key() == Qt::Key_Up || key->key() == Qt::Key_Left;
  if (!forward && !back) return false;
  const size_t at = site_.FocusedIndex();
  return at != kNoControl && watched == QApplication::focusWidget() && site_.Arrow(at, forward);
}

void DialogWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  site_.FocusFirst();
}

void DialogWindow::paintEvent(QPaintEvent*) {
  if (site_.client_ != this) return;  // the client area under our caption bar paints
  if (!site_.icon_layer_ || site_.icon_layer_->isHidden()) site_.Paint(this);
}

void DialogWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) site_.MinimizedChanged();
  QDialog::changeEvent(event);
}

QtSite::QtSite(const DialogTemplate& tmpl, CDialog& dialog)
    : SiteBase(tmpl, dialog), font_(TemplateFont(tmpl)), base_(BaseUnitsOf(font_)) {
  window_ = std::make_unique<DialogWindow>(*this, FlagsOf(tmpl));
  window_->setFont(font_);
  window_->setWindowTitle(ToQString(tmpl.caption));
  SetUpClientArea(ToQRect(DlgRect{0, 0, tmpl.rect.cx, tmpl.rect.cy}, base_).size());

  group_of_.assign(tmpl.controls.size(), -1);
  for (size_t i = 0; i < tmpl.controls.size(); ++i) {
    auto entry = std::make_unique<Entry>(*this, i);
    if (StaticsLayer::Paints(tmpl.controls[i].kind)) {
      // Made before any control's widget, so that it lies under all of them.
      if (!statics_) statics_ = new StaticsLayer(client_);
      const size_t item = statics_->Add(tmpl, i, ToQRect(tmpl.controls[i].rect, base_));
      entry->painted = std::make_unique<PaintedControl>(*statics_, item);
    } else {
      entry->stand_in = std::make_unique<StandIn>(*this, i);
    }
    Add(std::move(entry));
    // Tab visits the tab-stop controls in template order; frames and captions take no focus.
    if ((tmpl.controls[i].style & kTabStop) && !StaticsLayer::Paints(tmpl.controls[i].kind))
      tab_stops_.push_back(i);
  }
  button_groups_.assign(radio_groups().size(), nullptr);
  for (size_t group = 0; group < radio_groups().size(); ++group)
    for (size_t index : radio_groups()[group].buttons) group_of_[index] = static_cast<int>(group);
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window_.get());
  QObject::connect(help, &QShortcut::activated, window_.get(),
                   [this] { Report(Event::Command, ID_HELP); });
}

void QtSite::SetUpClientArea(const QSize& client) {
  if (!window_->windowFlags().testFlag(Qt::FramelessWindowHint)) {
    client_ = window_.get();
    window_->setFixedSize(client);
    return;
  }
  // Our caption bar on top, the client area of the template's size under it.
  const int bar_height = CaptionBar::HeightFor(window_.get());
  auto* bar = new CaptionBar(window_.get(), (Template().style & kWsMinimizeBox) != 0);
  bar->setGeometry(0, 0, client.width(), bar_height);
  client_ = new ClientArea(*this, window_.get());
  client_->setGeometry(QRect(QPoint(0, bar_height), client));
  window_->setFixedSize(client.width(), bar_height + client.height());
}

QtSite::~QtSite() {
  StopReports();  // nothing the widgets do while they go reaches the dialog
  painter_.reset();
  for (size_t i = 0; i < control_count(); ++i) EntryAt(i).built.reset();
  window_.reset();
}

QtSite::Entry& QtSite::EntryAt(size_t index) const {
  return static_cast<Entry&>(const_cast<QtSite*>(this)->ControlAt(index));
}

bool QtSite::IsBuilt(size_t index) const {
  return EntryAt(index).painted || EntryAt(index).built;
}

QWidget* QtSite::WidgetAt(size_t index) const {
  if (EntryAt(index).painted) return statics_;
  // Asking for a widget builds it; the window's state is otherwise what it was.
  return const_cast<QtSite*>(this)->Built(index).widget();
}

WidgetControl& QtSite::Built(size_t index) {
  if (!EntryAt(index).built) {
    const int group = group_of_[index];
    if (group < 0) {
      BuildOne(index);
    } else {
      // A radio group is built whole, so that its exclusive group holds every button.
      for (size_t member : radio_groups()[static_cast<size_t>(group)].buttons) BuildOne(member);
    }
  }
  return *EntryAt(index).built;
}

void QtSite::BuildOne(size_t index) {
  Entry& entry = EntryAt(index);
  if (entry.built) return;
  const StandIn& kept = *entry.stand_in;
  std::unique_ptr<WidgetControl> control =
      BuildControl(Template(), index, kept.text_, client_, base_, *this);
  const int group = group_of_[index];
  if (group >= 0) {
    QButtonGroup*& buttons = button_groups_[static_cast<size_t>(group)];
    if (!buttons) {
      buttons = new QButtonGroup(window_.get());
      buttons->setExclusive(true);
      NameGroup(buttons,
                ToQString(RadioGroupNameOf(
                    Template(), radio_groups()[static_cast<size_t>(group)].buttons.front())));
    }
    JoinGroup(*control, buttons);
    control->widget()->installEventFilter(window_.get());  // the arrow keys of the model
  }
  if (kept.checked_) control->PutChecked(true);
  if (!kept.enabled_) control->SetEnabled(false);
  QWidget* widget = control->widget();
  if (!kept.visible_)
    widget->hide();
  else if (window_->isVisible())
    widget->show();
  entry.built = std::move(control);
  PlaceInStack(index);
  PlaceInTabOrder(index);
}

void QtSite::BuildShown() {
  // A multi-line edit (and a line edit) lays out an empty text in the application's font as
  // it is made; with the window's font in its place meanwhile, no second font is loaded.
  const QFont app_font = QApplication::font();
  QApplication::setFont(font_);
  for (size_t i = 0; i < control_count(); ++i)
    if (!EntryAt(i).built && EntryAt(i).stand_in && EntryAt(i).stand_in->visible_) Built(i);
  QApplication::setFont(app_font);
}

void QtSite::PlaceInStack(size_t index) {
  // A new widget lies over its siblings; it goes under the next one in template order.
  for (size_t next = index + 1; next < control_count(); ++next) {
    if (EntryAt(next).built) {
      EntryAt(index).built->widget()->stackUnder(EntryAt(next).built->widget());
      return;
    }
  }
}

void QtSite::PlaceInTabOrder(size_t index) {
  const auto at = std::lower_bound(tab_stops_.begin(), tab_stops_.end(), index);
  if (at == tab_stops_.end() || *at != index) return;
  QWidget* widget = EntryAt(index).built->widget();
  for (auto before = at; before != tab_stops_.begin();) {
    --before;
    if (const auto& built = EntryAt(*before).built) {
      QWidget::setTabOrder(built->widget(), widget);
      return;
    }
  }
  // The first tab stop built so far: the built ones after it follow it again, in order.
  QWidget* previous = widget;
  for (auto after = at + 1; after != tab_stops_.end(); ++after) {
    if (const auto& built = EntryAt(*after).built) {
      QWidget::setTabOrder(previous, built->widget());
      previous = built->widget();
    }
  }
}

QWidget* QtSite::Widget(int id) const {
  const int index = IndexOfId(Template(), id);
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

int QtSite::ShowMessage(const CString& text, const CString& caption, unsigned) {
  QMessageBox box(window_.get());
  box.setWindowTitle(ToQString(caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQString(text));
  box.setIcon(QMessageBox::NoIcon);
  box.setStandardButtons(QMessageBox::Ok);
  GiveCaptionBar(&box);
  box.exec();
  return IDOK;
}

void QtSite::Announce(const CString& text) {
  AnnounceIn(window_.get(), ToQString(text));
}

int QtSite::RunLoop() {
  return window_->exec();
}

void QtSite::Ended(int code) {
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
  return PixelSize{client_->width(), client_->height()};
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
  SiteBase::Report(Event::Paint, 0);
  painter_.reset();
  paint_surface_ = nullptr;
}

size_t QtSite::FocusedIndex() const {
  QWidget* focus = window_->focusWidget();
  for (size_t i = 0; i < Template().controls.size(); ++i)
    if (EntryAt(i).built && EntryAt(i).built->widget() == focus) return i;
  return kNoControl;
}

bool QtSite::MoveFocus(bool next) {
  const size_t to =
      NextTabStop(Template(), FocusStatesOf(*this), FocusedIndex(), next);  // from anywhere
  if (to == kNoControl || !EntryAt(to).built) return false;
  EntryAt(to).built->widget()->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

bool QtSite::Arrow(size_t button, bool forward) {
  if (Template().controls[button].kind != ControlKind::RadioButton) return false;
  const size_t to = ArrowTarget(Template(), FocusStatesOf(*this), button, forward);
  if (to == kNoControl || !EntryAt(to).built) return true;  // alone in its group: stays
  QWidget* widget = EntryAt(to).built->widget();
  widget->setFocus(Qt::TabFocusReason);
  if (auto* b = qobject_cast<QAbstractButton*>(widget)) b->click();
  return true;
}

void QtSite::FocusFirst() {
  const size_t first = FirstFocus(Template(), FocusStatesOf(*this));
  if (first != kNoControl && EntryAt(first).built)
    EntryAt(first).built->widget()->setFocus(Qt::TabFocusReason);
}

void QtSite::MinimizedChanged() {
  if (IsIconic()) {
    // Made the first time the window is minimised; most runs never need it.
    if (!icon_layer_) {
      if (ended()) return;
      icon_layer_ = new IconLayer(*this, client_);
      icon_layer_->setGeometry(client_->rect());
    }
    icon_layer_->raise();
    icon_layer_->show();
  } else if (icon_layer_) {
    icon_layer_->hide();
  }
}

std::unique_ptr<DialogSite> QtPlatform::CreateSite(const DialogTemplate& tmpl, CDialog& dialog) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
  return std::make_unique<QtSite>(tmpl, dialog);
}

std::string QtPlatform::ProgramFolder() const {
  return RunningProgramFolder();
}

bool QtPlatform::ShowTextFile(const std::string& path) {
  return ShowTextFileToRead(path);
}

}  // namespace tk::qt
