// The single-line edits as assistive tools see them: an editable text whose text is one run
// from its first character to its last (a screen reader builds the line it speaks from the
// runs, so "250" is read "250", never "25"), and whose editable-text calls change the text as
// typing would. A change a tool makes is handed to the dialog after the tool's call has been
// answered (ChangedByAssistiveTool), so a handler that opens a message box never keeps the
// tool waiting. A read-only edit offers no editable text.
// What a tool is answered: True for every editable-text call, a refused change too. "-5" or
// "abc" set into a multiplier leaves "1" there and is answered True, as is any write into a
// read-only box. The answer is Qt's bridge's, not ours: the interface's calls return nothing it
// could pass on, and it answers each call True once the call has run; Qt offers no public way
// to answer otherwise. A tool learns what went in by reading the text back.
#pragma once

class QLineEdit;

namespace tk::qt {

// Lets line edits get the interface above; once per process, before any tool asks (building
// a control calls it).
void OfferEditAccess();

// True while an assistive tool's call is changing the text of `edit`: "300" set into a
// multiplier through editable text.
bool ChangedByAssistiveTool(const QLineEdit* edit);

}  // namespace tk::qt
