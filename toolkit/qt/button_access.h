// The check boxes and radio buttons (value buttons too: radio buttons drawn as push buttons)
// as assistive tools see them. An action ("Toggle", "Press") runs a click, so the control
// changes and reports exactly as under the mouse, once; a radio button is announced as one,
// with its place in its group ("3 of 12"). The interface is made only when a tool first asks
// for it, for the classes below, ClassicCheckBox and a checkable ClassicButton.
#pragma once

#include <QRadioButton>

namespace tk::qt {

// A radio button in the desktop's own look, with a class name of its own.
class PlainRadioButton : public QRadioButton {
  Q_OBJECT

 public:
  using QRadioButton::QRadioButton;
};

// Lets check boxes and radio buttons get the interface above; once per process, before any
// tool asks (building a control calls it).
void OfferChoiceAccess();

}  // namespace tk::qt
