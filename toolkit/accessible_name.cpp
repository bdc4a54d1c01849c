#include "toolkit/accessible_name.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace tk {
namespace {

// True when `line` is one character: one byte, or one lead byte and its continuations ("é").
bool OneCharacter(const std::string& line) {
  if (line.empty()) return false;
  for (size_t i = 1; i < line.size(); ++i)
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) return false;
  return true;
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
  // A single line is left out of the rule; with one line there is nothing to join either way.
  bool letters = lines.size() > 1;
  for (const std::string& line : lines) letters = letters && OneCharacter(line);
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0 && !letters) joined += ' ';
    joined += lines[i];
  }
  return joined;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

bool Contains(const DlgRect& outer, const DlgRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         int64_t{inner.x} + inner.cx <= int64_t{outer.x} + outer.cx &&
         int64_t{inner.y} + inner.cy <= int64_t{outer.y} + outer.cy;
}

// Horizontal gap between two rectangles, 0 when they overlap in x.
int64_t GapX(const DlgRect& a, const DlgRect& b) {
  // Widened before adding, so the right edge cannot overflow the coordinate type.
  const int64_t a_end = int64_t{a.x} + a.cx;
  const int64_t b_end = int64_t{b.x} + b.cx;
  if (b.x >= a_end) return b.x - a_end;
  if (a.x >= b_end) return a.x - b_end;
  return 0;
}

std::string WithoutMnemonic(std::string_view caption) {
  std::string plain;
  plain.reserve(caption.size());
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      plain += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      plain += '&';
      // Steps over the second mark of a pair, so "a&&b" yields one "&" and the next character is
      // not taken for a mnemonic.
      ++i;
    }
  }
  return plain;
}

char MnemonicOf(std::string_view caption) {
  // Stops one short of the end because a mark needs a letter after it; a lone "&" at the end gives
  // 0.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    const char c = caption[i + 1];
    // Lowers only A to Z; other bytes are returned as they are.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return 0;
}

std::string AccessibleNameOf(const DialogTemplate& tmpl, size_t index) {
  const ControlTemplate& row = tmpl.controls[index];
  // A caption of its own keeps its blanks and colon; only words borrowed from a frame are trimmed.
  // `index` is not checked and must be a valid row.
  if (!row.caption.empty()) return JoinLines(WithoutMnemonic(row.caption));
  return FrameNameOf(tmpl, index);
}

std::string FrameNameOf(const DialogTemplate& tmpl, size_t index) {
  const int frame = FrameIndexOf(tmpl, tmpl.controls[index].rect);
  return frame >= 0 ? FrameWords(tmpl.controls[static_cast<size_t>(frame)].caption) : std::string();
}

int FrameIndexOf(const DialogTemplate& tmpl, const DlgRect& rect) {
  int best = -1;
  int64_t best_area = std::numeric_limits<int64_t>::max();
  for (size_t i = 0; i < tmpl.controls.size(); ++i) {
    const ControlTemplate& box = tmpl.controls[i];
    if (box.kind != ControlKind::GroupBox || !Contains(box.rect, rect)) continue;
    const int64_t area = int64_t{box.rect.cx} * box.rect.cy;
    if (area < best_area) best_area = area, best = static_cast<int>(i);
  }
  if (best >= 0) return best;
  // A check box just right of its frame takes the frame's words.
  const int64_t middle = int64_t{rect.y} * 2 + rect.cy;
  int64_t best_gap = std::numeric_limits<int64_t>::max();
  for (size_t i = 0; i < tmpl.controls.size(); ++i) {
    const ControlTemplate& box = tmpl.controls[i];
    if (box.kind != ControlKind::GroupBox) continue;
    if (middle < int64_t{box.rect.y} * 2 || middle > (int64_t{box.rect.y} + box.rect.cy) * 2)
      continue;
    const int64_t gap = GapX(box.rect, rect);
    if (gap < best_gap) best_gap = gap, best = static_cast<int>(i);
  }
  return best;
}

// A frame's caption as a name: " Multiply die size: " reads "Multiply die size".
std::string FrameWords(std::string_view caption) {
  std::string words = WithoutMnemonic(caption);
  while (!words.empty() && IsBlank(words.back())) words.pop_back();
  size_t lead = 0;
  while (lead < words.size() && IsBlank(words[lead])) ++lead;
  words.erase(0, lead);
  // The colon is looked for only after the trailing blanks are gone, as in " Size: ", where a
  // blank follows it. One colon at most is removed.
  if (!words.empty() && words.back() == ':') words.pop_back();
  return words;
}

}  // namespace tk
