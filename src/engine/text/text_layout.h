#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace tavik {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextFormat {
  const Font* font = Font::Default();
  float fontSize = 32;
  TextAlignment alignment = TextAlignment::Center;
  float lineSpacing = 1;
  bool wrap = false;
  bool shrinkToFit = false;
  float minFontSize = 0;

  /// A width or height of zero sets no limit; the text is then aligned about the box's corner.
  Vec2 box{};

  bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
  const Typeface* typeface = nullptr;
  unsigned index = 0;
  Vec2 pen{};  // on the baseline, from the box's bottom left corner, y up
  float size = 0;
  std::optional<Color> color;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  Vec2 size{};
  int lineCount = 0;
  float fontSize = 0;  // after shrinking
  bool overflows = false;
};

/// Shapes, wraps, shrinks and aligns a text. It needs no GPU and rasterizes nothing.
TextLayout LayOutText(const StyledText& text, const TextFormat& format);

}  // namespace tavik
