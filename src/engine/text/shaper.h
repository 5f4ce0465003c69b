#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace tavik {

class Font;
class Typeface;

/// Measures are in ems.
struct ShapedGlyph {
  const Typeface* typeface = nullptr;
  unsigned index = 0;
  size_t character = 0;  // the first of the characters that it stands for
  float advance = 0;
  Vec2 offset{};

  bool operator==(const ShapedGlyph&) const = default;
};

/// Whether the paragraph's first letter is of a script that is written from right to left.
bool IsRightToLeft(std::u32string_view paragraph);

/// Turns one line into glyphs, from left to right, with kerning, joining and mixed directions resolved.
std::vector<ShapedGlyph> Shape(std::u32string_view line, const Font& font, bool rightToLeft);

/// The same, always cut into runs of one direction, script and typeface first, which `Shape` leaves out for
/// a line that is one run from left to right.
std::vector<ShapedGlyph> ShapeInRuns(std::u32string_view line, const Font& font, bool rightToLeft);

}  // namespace tavik
