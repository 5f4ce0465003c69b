#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace tavik {

/// What the tags around a character ask for; the label decides the rest.
struct CharacterStyle {
  std::optional<Color> color;
  std::optional<float> size;
};

struct StyledText {
  std::u32string characters;
  std::vector<CharacterStyle> styles;  // one for each character
};

/// Reads <color=#rrggbb>, <color=#rrggbbaa> and <size=n> with their closing tags. Tags nest, and an unclosed
/// one runs to the end. Anything else that begins with "<" is ordinary text.
StyledText ParseRichText(std::string_view text);

/// Takes every character as it stands.
StyledText ParsePlainText(std::string_view text);

}  // namespace tavik
