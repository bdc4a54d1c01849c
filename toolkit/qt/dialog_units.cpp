#include "toolkit/qt/dialog_units.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace tk::qt {

BaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  const int advance = metrics.horizontalAdvance(QString::fromLatin1(kBaseUnitLetters));
  return BaseUnitsFrom(advance, metrics.height());
}

QRect ToQRect(const DlgRect& rect, BaseUnits base) {
  const PixelRect px = ToPixels(rect, base);
  return QRect(px.x, px.y, px.width, px.height);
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
