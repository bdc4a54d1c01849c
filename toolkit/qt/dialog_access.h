// A dialog window as assistive tools see it: its child widgets, then the objects of its own
// that are no widgets but that a tool walking the tree must meet, each at one place whose
// parent lists it: the named groups of its columns (group_access.h) and its notification
// (announcer.h). A tool that walks from the application down finds "Size of Die" as a child
// of the window, after the window's widgets, and that grouping names the window as its parent
// and its place among the window's children as the window gives it.
#pragma once

class QObject;

namespace tk::qt {

// Lets dialogs get the interface above; once per process, after the application object is
// made and before any tool asks for a dialog (building a dialog window calls it).
void OfferDialogAccess();

// Has the dialog that owns `object` (its parent) list it among its children for assistive
// tools, after its widgets, for as long as both live; a tool that listens is told that a child
// came. ListInDialog(group) for a group named "Number of Dice".
void ListInDialog(QObject* object);

}  // namespace tk::qt
