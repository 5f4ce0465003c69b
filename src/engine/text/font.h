#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavik {

class Typeface;

/// A typeface and those that stand in for the characters it lacks. Fonts last for the whole run, and each
/// covers Latin, Cyrillic, Arabic, Devanagari, Chinese, Japanese and Korean.
class Font {
 public:
  static const Font* Default();  // Quicksand Bold

  /// "Quicksand", "Noto Sans" or "WenQuanYi Micro Hei"; any other name is an error that names it.
  static const Font* Get(std::string_view name);

  const std::string& Name() const { return name_; }

  /// The first typeface that has the character; the font's own when none has.
  const Typeface& TypefaceFor(char32_t character) const;

  /// How far the character, standing alone, moves the pen.
  float Advance(char32_t character, float fontSize) const;

 private:
  Font(std::string name, std::vector<const Typeface*> typefaces);

  std::string name_;
  std::vector<const Typeface*> typefaces_;
};

}  // namespace tavik
