// A radio group as assistive tools see it: a grouping named for its column ("Size of Die"),
// the label of each of its buttons (a screen reader says "Size of Die" before the button
// "2"), with a label-for relation to every member. Qt's bridge has no member-of relation; the
// labelled-by relation of each button is what a screen reader reads the group's name from.
// The grouping is a child of the dialog that owns the group, after the dialog's widgets
// (dialog_access.h), so a tool walking the tree meets it; the buttons stay the dialog's.
#pragma once

#include <QString>

class QAbstractButton;
class QAccessibleInterface;
class QButtonGroup;

namespace tk::qt {

// Names `group`, owned by its dialog, for assistive tools: NameGroup(group, "Number of Dice").
void NameGroup(QButtonGroup* group, const QString& name);

// The interface of the named group that holds `button`, or nullptr when it is in none.
QAccessibleInterface* GroupInterfaceOf(const QAbstractButton* button);

}  // namespace tk::qt
