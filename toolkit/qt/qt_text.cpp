#include "toolkit/qt/qt_text.h"

#include <QStringList>
#include <cstdlib>
#include <limits>

namespace tk::qt {
namespace {

bool Contains(const DlgRect& outer, const DlgRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
         inner.y + inner.cy <= outer.y + outer.cy;
}

// Horizontal gap between two rectangles, 0 when they overlap in x.
int64_t GapX(const DlgRect& a, const DlgRect& b) {
  const int64_t a_end = int64_t{a.x} + a.cx;
  const int64_t b_end = int64_t{b.x} + b.cx;
  if (b.x >= a_end) return b.x - a_end;
  if (a.x >= b_end) return a.x - b_end;
  return 0;
}

// Lines read as one word when each line is a single character, else joined by blanks.
QString JoinLines(const QString& text) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  bool letters = lines.size() > 1;
  for (const QString& line : lines) letters = letters && line.size() == 1;
  return lines.join(letters ? QString() : QStringLiteral(" "));
}

QString FrameWords(std::string_view caption) {
  QString words = WithoutMnemonic(caption).trimmed();
  if (words.endsWith(QLatin1Char(':'))) words.chop(1);
  return words;
}

}  // namespace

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

QString WithoutMnemonic(std::string_view caption) {
  const QString text = ToQString(caption);
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&')) {
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
        plain += QLatin1Char('&');
        ++i;
      }
      continue;
    }
    plain += text[i];
  }
  return plain;
}

QString AccessibleNameOf(const DialogTemplate& tmpl, size_t index) {
  const ControlTemplate& row = tmpl.controls[index];
  if (!row.caption.empty()) return JoinLines(WithoutMnemonic(row.caption));

  // The smallest group box that holds the whole control names it.
  const ControlTemplate* best = nullptr;
  for (const ControlTemplate& box : tmpl.controls) {
    if (box.kind != ControlKind::GroupBox || !Contains(box.rect, row.rect)) continue;
    if (!best || int64_t{box.rect.cx} * box.rect.cy < int64_t{best->rect.cx} * best->rect.cy)
      best = &box;
  }
  if (best) return FrameWords(best->caption);

  // Else the nearest group box level with the control's middle: a check box just right of
  // its frame takes the frame's words.
  const int64_t middle = int64_t{row.rect.y} * 2 + row.rect.cy;
  int64_t best_gap = std::numeric_limits<int64_t>::max();
  for (const ControlTemplate& box : tmpl.controls) {
    if (box.kind != ControlKind::GroupBox) continue;
    if (middle < int64_t{box.rect.y} * 2 || middle > (int64_t{box.rect.y} + box.rect.cy) * 2)
      continue;
    const int64_t gap = GapX(box.rect, row.rect);
    if (gap < best_gap) {
      best_gap = gap;
      best = &box;
    }
  }
  return best ? FrameWords(best->caption) : QString();
}

}  // namespace tk::qt
