#include "toolkit/qt/qt_text.h"

namespace tk::qt {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

CString ToCString(const QString& text) {
  return text.toUtf8().toStdString();
}

QString PanelToWidget(std::string_view panel) {
  QString shown = ToQString(panel);
  shown.replace(ToQString(kPanelBreak), QStringLiteral("\n"));
  return shown;
}

CString WidgetToPanel(const QString& shown) {
  CString panel = ToCString(shown);
  CString out;
  out.reserve(panel.size() + panel.size() / 8);
  for (char c : panel) {
    if (c == '\n')
      out += kPanelBreak;
    else
      out += c;
  }
  return out;
}

}  // namespace tk::qt
