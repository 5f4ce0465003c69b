/*
 * Turns text with inline tags into characters and a parallel list of styles, one style for each
 * character. The parser walks the text from the front: a tag that is accepted changes the open
 * tags and yields no characters, and all else is decoded and takes the style in force at that
 * point. The plain variant shares the same append step, so both keep the two lists equally long.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <cstdint>

#include "engine/text/utf8.h"

namespace tavik {
namespace {

constexpr std::uint32_t kLargestSize = 1000;

// The whole of `digits` must be used up, so empty input, a sign, a stray character or a number
// beyond 32 bits gives nothing.
std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
  std::uint32_t number = 0;
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, number, base);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return number;
}

std::optional<Color> ParseColor(std::string_view digits) {
  const auto number = ParseNumber(digits, 16);
  if (!number || (digits.size() != 6 && digits.size() != 8)) return std::nullopt;
  // Six digits get an opaque alpha byte: "ff8000" becomes 0xFF8000FF, so red is 1, green 128/255,
  // blue 0 and alpha 1.
  const std::uint32_t rgba = digits.size() == 6 ? *number << 8 | 0xFF : *number;
  const auto channel = [rgba](int shift) { return (rgba >> shift & 0xFF) / 255.0f; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

// The tags that are open at some point of a text.
class OpenTags {
 public:
  // False when `tag`, the text between the angle brackets, is not one that can stand here.
  bool Apply(std::string_view tag) {
    constexpr std::string_view kColor = "color=#";
    constexpr std::string_view kSize = "size=";

    if (tag == "/color") return Close(colors);
    if (tag == "/size") return Close(sizes);
    if (tag.starts_with(kColor)) {
      const auto color = ParseColor(tag.substr(kColor.size()));
      if (color) colors.push_back(*color);
      return color.has_value();
    }
    if (tag.starts_with(kSize)) {
      const auto size = ParseNumber(tag.substr(kSize.size()), 10);
      if (!size || *size == 0 || *size > kLargestSize) return false;
      sizes.push_back(static_cast<float>(*size));
      return true;
    }
    return false;
  }

  CharacterStyle Style() const {
    CharacterStyle style;
    if (!colors.empty()) style.color = colors.back();
    if (!sizes.empty()) style.size = sizes.back();
    return style;
  }

 private:
  template <typename T>
  static bool Close(std::vector<T>& open) {
    if (open.empty()) return false;
    open.pop_back();
    return true;
  }

  // Each kind of tag has its own stack, so tags of different kinds may close in crossed order.
  std::vector<Color> colors;
  std::vector<float> sizes;
};

void Append(StyledText& styled, std::string_view text, const CharacterStyle& style) {
  styled.characters += DecodeUtf8(text);
  // Only the new elements take `style`; those already there keep theirs.
  styled.styles.resize(styled.characters.size(), style);
}

}  // namespace

StyledText ParseRichText(std::string_view text) {
  StyledText styled;
  OpenTags tags;
  while (!text.empty()) {
    // A second "<" before any ">" makes the first one ordinary text, so in "a < b <size=20>" the
    // size tag still counts.
    const size_t close = text.front() == '<' ? text.find_first_of("<>", 1) : text.npos;
    if (close != text.npos && text[close] == '>' && tags.Apply(text.substr(1, close - 1))) {
      text.remove_prefix(close + 1);
      continue;
    }
    // The search starts at 1, so a rejected "<" is itself taken as text and the loop moves on with
    // each pass.
    const std::string_view plain = text.substr(0, text.find('<', 1));
    Append(styled, plain, tags.Style());
    text.remove_prefix(plain.size());
  }
  return styled;
}

StyledText ParsePlainText(std::string_view text) {
  StyledText styled;
  Append(styled, text, {});
  return styled;
}

}  // namespace tavik
