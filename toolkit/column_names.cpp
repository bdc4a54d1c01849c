#include "toolkit/column_names.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "toolkit/accessible_name.h"

namespace tk {
namespace {

// True when the vertical middle of `rect` lies within `other`'s height.
bool LevelWith(const DlgRect& rect, const DlgRect& other) {
  const int64_t middle = int64_t{rect.y} * 2 + rect.cy;
  return middle >= int64_t{other.y} * 2 && middle <= (int64_t{other.y} + other.cy) * 2;
}

std::string Trimmed(std::string words) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!words.empty() && blank(words.back())) words.pop_back();
  size_t lead = 0;
  while (lead < words.size() && blank(words[lead])) ++lead;
  words.erase(0, lead);
  return words;
}

// The statics inside frame `frame` that lie above every button in it, top to bottom: the
// second line of a column's heading.
std::vector<size_t> HeadingLines(const DialogTemplate& tmpl, size_t frame) {
  const DlgRect& outer = tmpl.controls[frame].rect;
  int64_t first_button = int64_t{outer.y} + outer.cy;
  for (const ControlTemplate& c : tmpl.controls)
    if (c.kind != ControlKind::Static && c.kind != ControlKind::GroupBox && Contains(outer, c.rect))
      first_button = std::min<int64_t>(first_button, c.rect.y);
  std::vector<size_t> lines;
  for (size_t i = 0; i < tmpl.controls.size(); ++i) {
    const ControlTemplate& c = tmpl.controls[i];
    if (c.kind == ControlKind::Static && Contains(outer, c.rect) && c.rect.y < first_button)
      lines.push_back(i);
  }
  std::sort(lines.begin(), lines.end(),
            [&](size_t a, size_t b) { return tmpl.controls[a].rect.y < tmpl.controls[b].rect.y; });
  return lines;
}

bool IsSign(std::string_view caption) {
  return caption == "+" || caption == "-";
}

// The caption of the static written beside `rect` (level with it, nearest in x), read as one
// word when it stands one letter a line: "E\nn\na\nb\nl\ne" beside a box reads "Enable".
std::string CaptionBeside(const DialogTemplate& tmpl, const DlgRect& rect) {
  const ControlTemplate* best = nullptr;
  int64_t best_gap = std::numeric_limits<int64_t>::max();
  for (const ControlTemplate& c : tmpl.controls) {
    if (c.kind != ControlKind::Static || !LevelWith(rect, c.rect)) continue;
    const int64_t gap = GapX(c.rect, rect);
    if (gap < best_gap) best_gap = gap, best = &c;
  }
  if (!best) return {};
  std::string word;
  for (char c : WithoutMnemonic(best->caption))
    if (c != '\n') word += c;
  return word;
}

}  // namespace

std::string ColumnNameOf(const DialogTemplate& tmpl, size_t index) {
  if (index >= tmpl.controls.size()) return {};
  const int frame = FrameIndexOf(tmpl, tmpl.controls[index].rect);
  if (frame < 0) return {};
  std::string name = Trimmed(FrameWords(tmpl.controls[static_cast<size_t>(frame)].caption));
  for (size_t line : HeadingLines(tmpl, static_cast<size_t>(frame))) {
    const std::string words = Trimmed(WithoutMnemonic(tmpl.controls[line].caption));
    if (words.empty()) continue;
    if (!name.empty()) name += ' ';
    name += words;
  }
  return name;
}

std::string RadioGroupNameOf(const DialogTemplate& tmpl, size_t first) {
  if (first >= tmpl.controls.size()) return {};
  const std::string column = ColumnNameOf(tmpl, first);
  bool signs = true;
  for (size_t i = first; i < tmpl.controls.size(); ++i) {
    const ControlTemplate& c = tmpl.controls[i];
    if (i > first && (c.style & kGroup)) break;
    if (c.kind == ControlKind::RadioButton) signs = signs && IsSign(c.caption);
  }
  return signs && !column.empty() ? "Sign of " + column : column;
}

std::string SwitchNameOf(const DialogTemplate& tmpl, size_t index) {
  if (index >= tmpl.controls.size()) return {};
  const ControlTemplate& row = tmpl.controls[index];
  if (row.kind != ControlKind::CheckBox) return {};
  std::string verb = Trimmed(WithoutMnemonic(row.caption));
  if (verb.empty()) verb = CaptionBeside(tmpl, row.rect);
  const std::string column = ColumnNameOf(tmpl, index);
  if (verb.empty() || column.empty()) return verb.empty() ? column : verb;
  return verb + " " + column;
}

}  // namespace tk
