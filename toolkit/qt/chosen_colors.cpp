#include "toolkit/qt/chosen_colors.h"

#include <algorithm>
#include <cmath>

namespace tk::qt {

namespace {

double Luminance(const QColor& color) {
  const auto channel = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = color.toRgb();
  return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
         0.0722 * channel(rgb.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double share) {
  const auto mix = [share](float a, float b) { return a + (b - a) * static_cast<float>(share); };
  return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                          mix(from.blueF(), to.blueF()));
}

// The better reading of black and white on `background`.
QColor BlackOrWhiteOn(const QColor& background) {
  const QColor black(Qt::black), white(Qt::white);
  return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ChosenColors ChosenColorsOf(const QPalette& colors) {
  // 4:1 from the button colour: a style that lightens or shades its faces a little (Fusion
  // lightens a dark one by a fifth) still leaves 3:1 between a chosen face and the others.
  constexpr double kFaceContrast = 4.0, kCaptionContrast = 4.5;
  const QColor button = colors.color(QPalette::Button);
  const QColor highlight = colors.color(QPalette::Highlight);
  const QColor away = BlackOrWhiteOn(button);
  QColor face = highlight;
  for (int step = 1; step <= 20 && ContrastRatio(face, button) < kFaceContrast; ++step)
    face = Mix(highlight, away, step / 20.0);
  QColor caption = colors.color(QPalette::HighlightedText);
  if (ContrastRatio(caption, face) < kCaptionContrast) caption = BlackOrWhiteOn(face);
  return ChosenColors{face, caption};
}

}  // namespace tk::qt
