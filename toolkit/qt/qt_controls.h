// The controls of a dialog realised as Qt widgets, one builder per kind of control, each
// building its widget from one template row. The widgets report what a person does (clicks,
// typing); the program's own texts and checks are put in silently, the core (site_base.h)
// reporting them as Control::SetText promises.
#pragma once

#include <QWidget>
#include <memory>

#include "toolkit/control.h"
#include "toolkit/message_map.h"
#include "toolkit/qt/dialog_units.h"
#include "toolkit/template.h"

class QAbstractButton;
class QButtonGroup;
class QLineEdit;
class QPlainTextEdit;

namespace tk::qt {

// Where the widgets' events go: what a person or an assistive tool does.
class ControlHost {
 public:
  virtual ~ControlHost() = default;
  // Hands an event on to the dialog.
  virtual void Report(Event event, int id) = 0;
};

// The storage of a control realised by one widget: its state as the widget shows it. Visible
// and Enabled are the control's own flags: a child of a window not yet shown is still
// "visible" unless it was hidden.
class WidgetControl {
 public:
  WidgetControl(const ControlTemplate& row, QWidget* widget, ControlHost& host)
      : row_(&row), widget_(widget), host_(&host) {}
  virtual ~WidgetControl() = default;
  WidgetControl(const WidgetControl&) = delete;
  WidgetControl& operator=(const WidgetControl&) = delete;

  const ControlTemplate& Row() const { return *row_; }
  // The text the widget shows, in panel form; a button's caption.
  virtual CString Text() const { return CString(); }
  // Shows the program's `text` and reports nothing.
  virtual void PutText(const CString&) {}
  // The check a button shows; false for other kinds.
  virtual bool Checked() const { return false; }
  // Shows the program's check on this button alone and reports nothing.
  virtual void PutChecked(bool) {}
  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);

  // The widget that shows this control.
  QWidget* widget() const { return widget_; }

 protected:
  ControlHost& host() const { return *host_; }

 private:
  const ControlTemplate* row_;
  QWidget* widget_;
  ControlHost* host_;
};

// Builds the widget for row `index` of `tmpl` as a child of `parent` at the pixel rectangle
// that `base` gives, with the control's accessible name and object name, showing `text` (the
// row's caption, or "" for an edit, when nothing was set yet) without reporting it; returns
// its control. Frames and captions get no widget of their own (nullptr): the window's
// StaticsLayer paints them.
std::unique_ptr<WidgetControl> BuildControl(const DialogTemplate& tmpl, size_t index,
                                            const CString& text, QWidget* parent, BaseUnits base,
                                            ControlHost& host);

// A radio button's control joins `group`: checks move inside it, and a check can be taken
// back by the program although the group is exclusive.
void JoinGroup(WidgetControl& control, QButtonGroup* group);

}  // namespace tk::qt
