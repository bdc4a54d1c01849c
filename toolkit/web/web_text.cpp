#include "toolkit/web/web_text.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "toolkit/paste_rule.h"

namespace tk::web {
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
std::string JoinLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  bool letters = lines.size() > 1;
  for (const std::string& line : lines) letters = letters && line.size() == 1;
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0 && !letters) joined += ' ';
    joined += lines[i];
  }
  return joined;
}

// A frame's caption as a name: "Multiply die size:" reads "Multiply die size".
std::string FrameWords(std::string_view caption) {
  std::string words = WithoutMnemonic(caption);
  while (!words.empty() && words.back() == ' ') words.pop_back();
  size_t lead = 0;
  while (lead < words.size() && words[lead] == ' ') ++lead;
  words.erase(0, lead);
  if (!words.empty() && words.back() == ':') words.pop_back();
  return words;
}

const ControlTemplate* SmallestFrameHolding(const DialogTemplate& tmpl, const DlgRect& rect) {
  const ControlTemplate* best = nullptr;
  for (const ControlTemplate& box : tmpl.controls) {
    if (box.kind != ControlKind::GroupBox || !Contains(box.rect, rect)) continue;
    if (!best || int64_t{box.rect.cx} * box.rect.cy < int64_t{best->rect.cx} * best->rect.cy)
      best = &box;
  }
  return best;
}

const ControlTemplate* NearestFrameLevelWith(const DialogTemplate& tmpl, const DlgRect& rect) {
  const ControlTemplate* best = nullptr;
  const int64_t middle = int64_t{rect.y} * 2 + rect.cy;
  int64_t best_gap = std::numeric_limits<int64_t>::max();
  for (const ControlTemplate& box : tmpl.controls) {
    if (box.kind != ControlKind::GroupBox) continue;
    if (middle < int64_t{box.rect.y} * 2 || middle > (int64_t{box.rect.y} + box.rect.cy) * 2)
      continue;
    const int64_t gap = GapX(box.rect, rect);
    if (gap < best_gap) {
      best_gap = gap;
      best = &box;
    }
  }
  return best;
}

}  // namespace

BaseUnits BaseUnitsFrom(double letters_advance, double height) {
  return BaseUnits{static_cast<int>(std::lround(letters_advance / 52.0)),
                   static_cast<int>(std::lround(height))};
}

PixelRect ToPixels(const DlgRect& rect, BaseUnits base) {
  auto h = [&](int v) { return static_cast<int>(int64_t{v} * base.x / 4); };
  auto v = [&](int u) { return static_cast<int>(int64_t{u} * base.y / 8); };
  return PixelRect{h(rect.x), v(rect.y), h(rect.cx), v(rect.cy)};
}

std::string WithoutMnemonic(std::string_view caption) {
  std::string plain;
  plain.reserve(caption.size());
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      plain += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      plain += '&';
      ++i;
    }
  }
  return plain;
}

char MnemonicOf(std::string_view caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    const char c = caption[i + 1];
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return 0;
}

std::string AccessibleNameOf(const DialogTemplate& tmpl, size_t index) {
  const ControlTemplate& row = tmpl.controls[index];
  if (!row.caption.empty()) return JoinLines(WithoutMnemonic(row.caption));
  return FrameNameOf(tmpl, index);
}

std::string FrameNameOf(const DialogTemplate& tmpl, size_t index) {
  const ControlTemplate& row = tmpl.controls[index];
  const ControlTemplate* frame = SmallestFrameHolding(tmpl, row.rect);
  if (!frame) frame = NearestFrameLevelWith(tmpl, row.rect);
  return frame ? FrameWords(frame->caption) : std::string();
}

std::string PanelToShown(std::string_view panel) {
  std::string shown;
  shown.reserve(panel.size());
  for (size_t i = 0; i < panel.size(); ++i) {
    if (panel.substr(i, kPanelBreak.size()) == kPanelBreak) {
      shown += '\n';
      i += kPanelBreak.size() - 1;
    } else {
      shown += panel[i];
    }
  }
  return shown;
}

CString ShownToPanel(std::string_view shown) {
  CString panel;
  panel.reserve(shown.size() + shown.size() / 8);
  for (char c : shown) {
    if (c == '\n')
      panel += kPanelBreak;
    else
      panel += c;
  }
  return panel;
}

bool EditAccepts(std::string_view text, bool digits_only) {
  return text.size() <= kEditHolds && (!digits_only || AllDigits(text));
}

}  // namespace tk::web
