// The window layer realised on Qt 6 Widgets: a dialog window built from its template, its
// controls as widgets, modal running, message boxes, icons and the minimised picture.
//
// Every user action reaches the dialog through CDialog::Dispatch: clicks as Event::Clicked,
// typing into an edit as Event::Changed, Esc and the window's close button as the cancel
// command (Event::Command, IDCANCEL), F1 as the help command (Event::Command, ID_HELP), and
// painting as Event::Paint.
//
// What it provides on the core (site_base.h): the widgets as storage and drawing, a stand-in
// (the core's StoredControl) for a control whose widget is not built yet, and the input hooks:
// changes are heard from the widgets' state (textChanged) and from clicks, and assistive
// actions on check boxes and radio buttons run a click (button_access.h), so every path
// reports once; exclusive button groups move a clicked check; the line edits' validator asks
// the core's edit rules; a read-only edit takes back any change that is not the program's own
// (Qt lets an assistive tool's text into a read-only widget). The reports after SetText, the
// radio siblings and the end rules are the core's.
// Where it knowingly differs from a real platform:
// - Widgets are built when first shown or asked for; until then a stand-in keeps the state.
// - Frames and captions are painted by one layer (statics_layer.h), not widgets of their own.
// - A multi-line edit gives a non-breaking space back as a blank, as QTextDocument does; a
//   stand-in keeps the text as the widget would give it back.
// - Push buttons keep Qt's own accessible Press, which clicks a moment later.
// - An assistive tool's change to a line edit reaches the dialog once its call is answered
//   (edit_access.h); Qt's bus answers every editable-text call with success, a refused one too.
// - Announcements are a notification object of the window (announcer.h); column names are a
//   grouping per radio group that labels its buttons (group_access.h).
#pragma once

#include <QDialog>
#include <QFont>
#include <QIcon>
#include <memory>
#include <vector>

#include "toolkit/cdialog.h"
#include "toolkit/qt/dialog_units.h"
#include "toolkit/qt/qt_controls.h"
#include "toolkit/site_base.h"

class QButtonGroup;
class QPainter;

namespace tk::qt {

class QtSite;
class StaticsLayer;

// The top-level window of one dialog. Esc and the close button ask the dialog's cancel
// command instead of closing by themselves.
class DialogWindow : public QDialog {
 public:
  DialogWindow(QtSite& site, Qt::WindowFlags flags);
  void reject() override;
  // Showing the window first builds the widgets of the controls that are to be shown.
  void setVisible(bool visible) override;

 protected:
  // Tab and Shift+Tab move through the tab stops of the keyboard model (tab_order.h): a
  // radio group once, at its chosen button (as Qt 6.4 takes an exclusive group too), no frame.
  bool focusNextPrevChild(bool next) override;
  // The arrow keys on a radio button move to and choose the next button of its group in
  // template order, wrapping, instead of Qt's own arrow handling of a button group.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QtSite& site_;
};

// One dialog realised as Qt widgets. A control's widget is built when it is first to be seen
// (as the window shows, or when shown later) or asked for: until then a stand-in keeps what
// the dialog sets, so a column hidden at start costs no widgets. Once built, a widget stands
// where it would have stood had every widget been built at once: its geometry, its place in
// the Tab order and in the stacking order are those of its template row. Frames and captions
// get no widgets: one StaticsLayer under all the controls paints them. The dialog holds one
// entry per control (the core's ControlBase), which puts each text and check into the
// control's painted item, its stand-in or its widget, whichever realises it now.
class QtSite : public SiteBase, public ControlHost {
 public:
  QtSite(const DialogTemplate& tmpl, CDialog& dialog);
  ~QtSite() override;
  QtSite(const QtSite&) = delete;
  QtSite& operator=(const QtSite&) = delete;

  // The window, and the widget of the control with `id` (nullptr when there is none), built
  // now if it was not yet.
  DialogWindow* window() const { return window_.get(); }
  QWidget* Widget(int id) const;
  // The widget of the control at template index `index`, built now if it was not yet; for a
  // frame or caption, the layer that paints it.
  QWidget* WidgetAt(size_t index) const;
  // True once the widget of the control at `index` exists (always for a frame or caption).
  bool IsBuilt(size_t index) const;
  // The layer that paints the frames and captions, or nullptr when the window has none.
  StaticsLayer* statics() const { return statics_; }
  // The exclusive button group that holds the radio button `id`, or nullptr.
  QButtonGroup* GroupOf(int id) const;
  // The font the window uses and the base units taken from it.
  const QFont& font() const { return font_; }
  BaseUnits base_units() const { return base_; }
  // The window icon made from the large and the small icon.
  QIcon window_icon() const;

  // ControlHost: hands a user event to the dialog, unless the window has ended.
  void Report(Event event, int id) override { SiteBase::Report(event, id); }

  // DialogSite
  int ShowMessage(const CString& text, const CString& caption, unsigned type) override;
  void SetIcon(HICON icon, int which) override;
  bool IsIconic() const override;
  PixelSize ClientSize() const override;
  PixelSize SystemIconSize() const override;
  void EraseIconBackground() override;
  void DrawIcon(int x, int y, HICON icon) override;
  void DefaultPaint() override {}
  // Through the window's notification (announcer.h).
  void Announce(const CString& text) override;

 protected:
  // The window's own modal loop; EndModal ends it with its code.
  int RunLoop() override;
  void Ended(int code) override;

 private:
  friend class DialogWindow;
  class ClientArea;
  class IconLayer;
  class PaintedControl;
  class StandIn;
  class Entry;
  Entry& EntryAt(size_t index) const;
  // Sizes the window for a client area of `client` pixels, under a caption bar of our own
  // when the window has one.
  void SetUpClientArea(const QSize& client);
  // The control at `index` with its widget built, and the rest of its radio group with it.
  WidgetControl& Built(size_t index);
  void BuildOne(size_t index);
  // Builds every control still to be built that is to be shown; the window is about to show.
  void BuildShown();
  // Puts the new widget of control `index` where template order says among those built.
  void PlaceInStack(size_t index);
  void PlaceInTabOrder(size_t index);
  // Runs one routed paint on `surface`; painting calls draw on it while this runs.
  void Paint(QWidget* surface);
  void MinimizedChanged();
  // Gives the focus to the next (or previous) shown, enabled tab stop; false when none is.
  bool MoveFocus(bool next);
  // An arrow key on the radio button at template index `button`; true when it was taken.
  bool Arrow(size_t button, bool forward);
  // Gives the focus to the first tab stop, as the window shows.
  void FocusFirst();
  // The template index of the control whose widget has the focus, or kNoControl.
  size_t FocusedIndex() const;
  QPainter* Painter();

  QFont font_;
  BaseUnits base_;
  std::unique_ptr<DialogWindow> window_;
  // Where the controls live: the window itself, or below a caption bar of our own the area
  // under it (caption_bar.h); owned by the window.
  QWidget* client_ = nullptr;
  std::vector<int> group_of_;                 // per control: its index in radio_groups(), or -1
  std::vector<QButtonGroup*> button_groups_;  // per group, once built; owned by the window
  std::vector<size_t> tab_stops_;             // the indices of the tab stops, in template order
  StaticsLayer* statics_ = nullptr;           // paints the frames and captions; owned by the window
  QWidget* icon_layer_ = nullptr;             // covers the controls while minimised
  HICON big_icon_ = nullptr;
  HICON small_icon_ = nullptr;
  QWidget* paint_surface_ = nullptr;
  std::unique_ptr<QPainter> painter_;
};

// Dialogs as Qt windows. Needs a QApplication; without one no window can be made and
// CreateSite gives nullptr.
class QtPlatform : public Platform {
 public:
  std::unique_ptr<DialogSite> CreateSite(const DialogTemplate& tmpl, CDialog& dialog) override;
  // The running program's folder and a text file shown to read (text_window.h).
  std::string ProgramFolder() const override;
  bool ShowTextFile(const std::string& path) override;
};

}  // namespace tk::qt
