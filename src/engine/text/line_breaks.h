#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace tavik {

/// The characters from `begin` up to `end` of a paragraph, without the spaces at which it was broken.
struct LineSpan {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
  bool splitsWord = false;  // its last word was wider than a whole line
};

/// Fills lines of at most `maxWidth`, given each character's advance. Lines break after spaces and hyphens
/// and between Chinese or Japanese characters. There is always at least one line.
std::vector<LineSpan> BreakLines(std::u32string_view paragraph, std::span<const float> advances,
                                 float maxWidth);

}  // namespace tavik
