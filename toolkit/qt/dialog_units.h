// Dialog units on Qt: the template's font, its base units as the font is rendered, and the
// toolkit's pixel rectangles as widget geometry.
#pragma once

#include <QFont>
#include <QRect>

#include "toolkit/dialog_units.h"
#include "toolkit/template.h"

namespace tk::qt {

// The base units of `font` as the font is actually rendered.
BaseUnits BaseUnitsOf(const QFont& font);

// `rect` in pixels as a widget's geometry: ToPixels of the toolkit as a QRect, (3, 18) 31 x 15
// with base units 7 x 13 at (5, 29) 54 x 24.
QRect ToQRect(const DlgRect& rect, BaseUnits base);

// The font a template names: its face at its point size when the face is installed, else the
// desktop's general sans-serif font at that point size.
QFont TemplateFont(const DialogTemplate& tmpl);

}  // namespace tk::qt
