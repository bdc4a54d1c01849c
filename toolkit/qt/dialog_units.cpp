#include "toolkit/qt/dialog_units.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace tk::qt {
namespace {

constexpr int kLetters = 52;

int Scale(int units, int base, int divisor) {
  // In 64 bits so that no template value can overflow on the way; the result is a pixel
  // coordinate of a window and fits.
  return static_cast<int>(int64_t{units} * base / divisor);
}

}  // namespace

BaseUnits BaseUnitsFrom(int letters_advance, int height) {
  return BaseUnits{(letters_advance + kLetters / 2) / kLetters, height};
}

BaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  const int advance = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return BaseUnitsFrom(advance, metrics.height());
}

QRect ToPixels(const DlgRect& rect, BaseUnits base) {
  return QRect(Scale(rect.x, base.x, 4), Scale(rect.y, base.y, 8), Scale(rect.cx, base.x, 4),
               Scale(rect.cy, base.y, 8));
}

QFont TemplateFont(const DialogTemplate& tmpl) {
  const QString face =
      QString::fromUtf8(tmpl.font_face.data(), static_cast<qsizetype>(tmpl.font_face.size()));
  // The installed families are looked through by name; asking Qt to resolve the name as an
  // alias costs more than the rest of the window's start-up.
  const bool installed =
      !face.isEmpty() && QFontDatabase::families().contains(face, Qt::CaseInsensitive);
  QFont font = installed ? QFont(face) : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  if (tmpl.font_points > 0) font.setPointSize(tmpl.font_points);
  // Glyphs snapped to whole pixels, as small dialog text is drawn on the classic desktop:
  // crisp at 8 points, and each glyph is rendered once instead of once per sub-pixel offset.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace tk::qt
