#include "engine/text/line_breaks.h"

#include <numeric>

namespace tavik {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"!),.:;?]…、。々〉》」』】ぁぃぅぇぉっゃゅょァィゥェォッャュョー！），．：；？";
constexpr std::u32string_view kNeverLast = U"([〈《「『【（";

bool IsSpace(char32_t c) {
  return c == ' ' || c == 0x3000;
}

// Korean is left out: it is written with spaces, and breaks at them.
bool IsWrittenWithoutSpaces(char32_t c) {
  return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool CanBreakBetween(char32_t before, char32_t after) {
  if (IsSpace(after) || kNeverFirst.find(after) != kNeverFirst.npos) return false;
  if (kNeverLast.find(before) != kNeverLast.npos) return false;
  if (before == '-') return after < '0' || after > '9';
  return IsSpace(before) || IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}

// The longest line that starts at `begin`, with the spaces after it.
LineSpan FillLine(std::u32string_view text, std::span<const float> advances, size_t begin, float maxWidth) {
  size_t lastBreak = begin;
  float width = 0;
  for (size_t i = begin; i < text.size(); ++i) {
    if (i > begin && CanBreakBetween(text[i - 1], text[i])) lastBreak = i;
    width += advances[i];
    // A character without an advance is part of the glyph before it.
    if (width <= maxWidth || i == begin || IsSpace(text[i]) || advances[i] == 0) continue;
    if (lastBreak > begin) return {.begin = begin, .end = lastBreak};
    return {.begin = begin, .end = i, .splitsWord = true};
  }
  return {.begin = begin, .end = text.size()};
}

}  // namespace

std::vector<LineSpan> BreakLines(std::u32string_view paragraph, std::span<const float> advances,
                                 float maxWidth) {
  std::vector<LineSpan> lines;
  size_t next = 0;
  do {
    LineSpan line = FillLine(paragraph, advances, next, maxWidth);
    next = line.end;
    while (line.end > line.begin && IsSpace(paragraph[line.end - 1])) --line.end;
    line.width = std::accumulate(advances.begin() + line.begin, advances.begin() + line.end, 0.0f);
    lines.push_back(line);
  } while (next < paragraph.size());
  return lines;
}

}  // namespace tavik
