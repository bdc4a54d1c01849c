// The check boxes and radio buttons (value buttons too: radio buttons drawn as push buttons)
// as assistive tools see them. An action ("Toggle", "Press") runs a click, so the control
// changes and reports exactly as under the mouse, once; a radio button is announced as one,
// with its place in its group ("3 of 12").
#pragma once

class QAbstractButton;

namespace tk::qt {

// Gives `button` the accessible interface above: `radio` for a radio button of any look.
// Call before anything asks for the button's accessible interface.
void MakeAccessibleChoice(QAbstractButton* button, bool radio);

}  // namespace tk::qt
