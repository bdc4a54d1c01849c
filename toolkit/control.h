// The narrow per-control interface that every realisation (memory, Qt) provides. It only stores
// and shows values; the exchange rules and the event routing live above it, once.
#pragma once

#include "toolkit/template.h"
#include "toolkit/types.h"

namespace tk {

class Control {
 public:
  virtual ~Control() = default;

  // The template row this control was built from.
  virtual const ControlTemplate& Row() const = 0;

  // The control's whole text in panel form ("\r\r\n" line breaks); a button's caption.
  virtual CString Text() const = 0;
  // Replaces the text. An edit (read-only and multi-line ones too) then reports one Changed
  // event, as a user edit and the native controls do; no other kind reports anything. The
  // realisations never hold a report back themselves: CDialog::Dispatch drops every report
  // raised while an exchange runs, so a push stays silent and a SetText outside one is heard.
  virtual void SetText(const CString& text) = 0;

  // Check state of a radio button or check box; false for other kinds.
  virtual bool Checked() const = 0;
  // Sets the check state; raises no notification.
  virtual void SetChecked(bool checked) = 0;

  virtual bool Visible() const = 0;
  // Shows or hides the control; raises no notification. A hidden control keeps its state.
  virtual void SetVisible(bool visible) = 0;

  virtual bool Enabled() const = 0;
  // Enables or greys out the control; raises no notification.
  virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace tk
