// The controls of a dialog realised as Qt widgets, one builder per kind of control, each
// building its widget from one template row. The widgets report what a person does (clicks,
// typing) and, as Control::SetText promises, a text set into an edit.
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

// Where the widgets' events go: what a person does and the change reports of Control::SetText.
class ControlHost {
 public:
  virtual ~ControlHost() = default;
  // Hands an event on to the dialog.
  virtual void Report(Event event, int id) = 0;
};

// A control realised by one widget. Visible and Enabled are the control's own flags: a child
// of a window not yet shown is still "visible" unless it was hidden.
class WidgetControl : public Control {
 public:
  WidgetControl(const ControlTemplate& row, QWidget* widget, ControlHost& host)
      : row_(&row), widget_(widget), host_(&host) {}

  const ControlTemplate& Row() const override { return *row_; }
  CString Text() const override { return CString(); }
  void SetText(const CString&) override {}
  bool Checked() const override { return false; }
  void SetChecked(bool) override {}
  bool Visible() const override;
  void SetVisible(bool visible) override;
  bool Enabled() const override;
  void SetEnabled(bool enabled) override;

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
