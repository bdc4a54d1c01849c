// The read-only multi-line boxes as assistive tools see them: a read-only text that offers no
// editable text (a tool that writes into it anyway changes nothing, though Qt's bridge answers
// it True: edit_access.h), whose text is one run from its first character to its last (a
// screen reader builds the line it speaks from the runs), with its caret and selection for
// arrowing through it. A box that shows all its text at once (no vertical scroll bar, as the
// parameters line) is one line to the reader: its line breaks read as spaces, so a screen
// reader speaks all its rows where it speaks the caret's line. A box that scrolls (the results)
// keeps its lines. A writable box keeps Qt's own interface.
#pragma once

class QPlainTextEdit;

namespace tk::qt {

// Lets read-only multi-line boxes get the interface above; once per process, before any tool
// asks (building a control calls it).
void OfferBoxAccess();

}  // namespace tk::qt
