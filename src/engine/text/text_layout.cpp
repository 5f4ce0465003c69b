#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/text/line_breaks.h"
#include "engine/text/shaper.h"

namespace tavik {
namespace {

// In ems, and the same for every typeface. They put the middle of a capital on the middle of its line.
constexpr float kAscent = 0.95f;
constexpr float kLineHeight = 1.2f;

constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestScale = 0.05f;
constexpr float kTolerance = 1.001f;  // so that a text fits a box of its own measured size

struct Paragraph {
  std::u32string_view characters;
  std::span<const CharacterStyle> styles;
  bool rightToLeft = false;
  std::vector<ShapedGlyph> glyphs;
  std::vector<float> sizes;     // of each character
  std::vector<float> advances;  // of each character
};

struct Line {
  const Paragraph* paragraph = nullptr;
  LineSpan span;
  float baseline = 0;  // below the top of the block
};

// The lines of a text at its full font size.
struct Block {
  std::vector<Line> lines;
  Vec2 size{};
  bool splitsWord = false;
};

Paragraph MeasureParagraph(const StyledText& text, size_t begin, size_t end, const TextFormat& format) {
  Paragraph paragraph{.characters = std::u32string_view(text.characters).substr(begin, end - begin),
                      .styles = std::span(text.styles).subspan(begin, end - begin)};
  paragraph.rightToLeft = IsRightToLeft(paragraph.characters);
  paragraph.glyphs = Shape(paragraph.characters, *format.font, paragraph.rightToLeft);
  for (const CharacterStyle& style : paragraph.styles) {
    paragraph.sizes.push_back(style.size.value_or(format.fontSize));
  }
  paragraph.advances.resize(end - begin);
  for (const ShapedGlyph& glyph : paragraph.glyphs) {
    paragraph.advances[glyph.character] += glyph.advance * paragraph.sizes[glyph.character];
  }
  return paragraph;
}

std::vector<Paragraph> MeasureParagraphs(const StyledText& text, const TextFormat& format) {
  std::vector<Paragraph> paragraphs;
  for (size_t begin = 0; begin <= text.characters.size();) {
    const size_t end = std::min(text.characters.find('\n', begin), text.characters.size());
    const bool endsInReturn = end > begin && text.characters[end - 1] == '\r';
    paragraphs.push_back(MeasureParagraph(text, begin, endsInReturn ? end - 1 : end, format));
    begin = end + 1;
  }
  return paragraphs;
}

// The room that the box leaves for a block that is then drawn at `scale`.
Vec2 Room(const TextFormat& format, float scale) {
  const auto limit = [scale](float side) {
    return side > 0 ? side * kTolerance / scale : std::numeric_limits<float>::infinity();
  };
  return {limit(format.box.x), limit(format.box.y)};
}

Block StackLines(const std::vector<Paragraph>& paragraphs, const TextFormat& format, float scale) {
  const float maxWidth = format.wrap ? Room(format, scale).x : std::numeric_limits<float>::infinity();
  Block block;
  float top = 0;
  for (const Paragraph& paragraph : paragraphs) {
    for (const LineSpan& span : BreakLines(paragraph.characters, paragraph.advances, maxWidth)) {
      const auto sizes = std::span(paragraph.sizes).subspan(span.begin, span.end - span.begin);
      const float size = sizes.empty() ? format.fontSize : std::ranges::max(sizes);
      block.lines.push_back({&paragraph, span, top + kAscent * size});
      block.size = {std::max(block.size.x, span.width), top + kLineHeight * size};
      block.splitsWord |= span.splitsWord;
      top += kLineHeight * size * format.lineSpacing;
    }
  }
  return block;
}

bool Fits(const Block& block, Vec2 room) {
  return block.size.x <= room.x && block.size.y <= room.y;
}

// The share of the spare room that lies to the left of the text, and below it.
Vec2 SpareRoomShare(TextAlignment alignment) {
  const int cell = static_cast<int>(alignment);
  const int column = cell % 3;
  const int row = cell / 3;
  return {static_cast<float>(column) * 0.5f, 1 - static_cast<float>(row) * 0.5f};
}

void PlaceLine(const Line& line, const Font& font, Vec2 pen, float scale, std::vector<PlacedGlyph>& placed) {
  const Paragraph& paragraph = *line.paragraph;
  const auto characters = paragraph.characters.substr(line.span.begin, line.span.end - line.span.begin);

  // Part of a paragraph is shaped anew: the order of mixed directions depends on where the line ends.
  const bool whole = characters.size() == paragraph.characters.size();
  for (const ShapedGlyph& glyph : whole ? paragraph.glyphs : Shape(characters, font, paragraph.rightToLeft)) {
    const size_t character = line.span.begin + glyph.character;
    const float size = paragraph.sizes[character] * scale;
    placed.push_back(
        {glyph.typeface, glyph.index, pen + glyph.offset * size, size, paragraph.styles[character].color});
    pen.x += glyph.advance * size;
  }
}

}  // namespace

TextLayout LayOutText(const StyledText& text, const TextFormat& format) {
  if (text.characters.empty() || format.fontSize <= 0) return {.fontSize = format.fontSize};
  const std::vector<Paragraph> paragraphs = MeasureParagraphs(text, format);

  const float smallest =
      format.shrinkToFit ? std::max(kSmallestScale, format.minFontSize / format.fontSize) : 1;
  float scale = 1;
  Block block = StackLines(paragraphs, format, scale);
  while (scale > smallest && (block.splitsWord || !Fits(block, Room(format, scale)))) {
    scale = std::max(smallest, scale * kShrinkStep);
    block = StackLines(paragraphs, format, scale);
  }

  TextLayout layout{.size = block.size * scale,
                    .lineCount = static_cast<int>(block.lines.size()),
                    .fontSize = format.fontSize * scale,
                    .overflows = !Fits(block, Room(format, scale))};
  const Vec2 share = SpareRoomShare(format.alignment);
  const float top = (format.box.y - layout.size.y) * share.y + layout.size.y;
  for (const Line& line : block.lines) {
    const Vec2 pen((format.box.x - line.span.width * scale) * share.x, top - line.baseline * scale);
    PlaceLine(line, *format.font, pen, scale, layout.glyphs);
  }
  return layout;
}

}  // namespace tavik
