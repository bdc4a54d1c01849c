// Texts between the window layer and Qt: 8-bit panel texts (UTF-8, "\r\r\n" line breaks) and
// the QString a widget shows, captions without their mnemonic marks, and the accessible name
// every control of a template gets.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "toolkit/template.h"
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

// A caption as it reads without its mnemonic marks: "E&xit" -> "Exit", "Salt && Pepper" ->
// "Salt & Pepper".
QString WithoutMnemonic(std::string_view caption);

// The accessible name of the control at template index `index`: its own caption without
// mnemonic marks, a caption written one letter per line read as one word ("E\nn\na" ->
// "Ena"); a control without a caption takes the words of the group box around it or, when none
// encloses it, of the nearest group box level with it, without a closing colon.
QString AccessibleNameOf(const DialogTemplate& tmpl, size_t index);

}  // namespace tk::qt
