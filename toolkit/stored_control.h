// A control whose state is plain values: the memory realisation's controls, and the stand-in
// that keeps a Qt control's state until its widget is built. As the template creates them,
// edits start empty and every other control shows its caption; checked false, shown, enabled.
#pragma once

#include <cstddef>

#include "toolkit/site_base.h"

namespace tk {

class StoredControl : public ControlBase {
 public:
  // The control of template row `index` of `site`.
  StoredControl(SiteBase& site, size_t index);

  CString Text() const override { return text_; }
  bool Checked() const override { return checked_; }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }

  // Keeps `text` (or the check) as it is, reporting nothing.
  void PutText(const CString& text) override { text_ = text; }
  void PutChecked(bool checked) override { checked_ = checked; }

 protected:
  // The values themselves, for the input hooks of a realisation (a key typed at the caret).
  CString text_;
  bool checked_ = false;
  bool visible_ = true;
  bool enabled_ = true;
};

}  // namespace tk
