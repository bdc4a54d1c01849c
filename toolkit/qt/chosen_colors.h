// The chosen-colour rule (toolkit/chosen_colors.h) on Qt's colours and palettes.
#pragma once

#include <QColor>
#include <QPalette>

namespace tk::qt {

// WCAG contrast ratio of two opaque colours, from 1 (the same luminance) to 21 (black and
// white): ContrastRatio(Qt::white, QColor(0x76, 0x76, 0x76)) is about 4.54.
double ContrastRatio(const QColor& a, const QColor& b);

// The face and caption colours of a chosen push-like button.
struct ChosenColors {
  QColor face, caption;
};
// A chosen button's colours in `colors` (its current group), from its Button, Highlight and
// HighlightedText roles: the highlight, taken towards black or white until it stands 4:1 from
// the button colour, under the highlighted text, or black or white where that reads better.
ChosenColors ChosenColorsOf(const QPalette& colors);

}  // namespace tk::qt
