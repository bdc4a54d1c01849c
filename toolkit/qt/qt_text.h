// Texts between the window layer and Qt: 8-bit panel texts (UTF-8, "\r\r\n" line breaks) and
// the QString a widget shows. Captions and accessible names come from the toolkit's rules
// (toolkit/accessible_name.h) and are shown through ToQString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "toolkit/accessible_name.h"
#include "toolkit/line_breaks.h"
#include "toolkit/types.h"

namespace tk::qt {

// A layer text as a QString, and back (UTF-8 both ways).
QString ToQString(std::string_view text);
CString ToCString(const QString& text);

// A panel text as a multi-line widget shows it: every "\r\r\n" becomes one line feed.
// "roll 1\r\r\n +0/die" shows as "roll 1\n +0/die".
QString PanelToWidget(std::string_view panel);
// The widget's text in panel form: every line feed becomes "\r\r\n", so that a text pushed
// with PanelToWidget reads back unchanged.
CString WidgetToPanel(const QString& shown);

}  // namespace tk::qt
