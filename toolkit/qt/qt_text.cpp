/*
 * Converts UTF-8 to QString and back, with the panel pair adding a change of line breaks on top of
 * the plain pair.
 */
#include "toolkit/qt/qt_text.h"

namespace tk::qt {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

CString ToCString(const QString& text) {
  return text.toUtf8().toStdString();
}

QString PanelToWidget(std::string_view panel) {
  return ToQString(PanelToShown(panel));
}

CString WidgetToPanel(const QString& shown) {
  return ShownToPanel(ToCString(shown));
}

}  // namespace tk::qt
