/*
 * Checks the way from tagged UTF-8 text to glyph bitmaps, stage by stage: decoding, tag parsing,
 * shaping, line breaking, alignment, shrinking and rasterizing. Tests that need a finished layout
 * go through LayOut, which parses the tags first, while the shaping and line-breaking tests call
 * their stage directly with input made by hand. Expected values come from geometry or from
 * comparing two results, so no glyph number of a font is written down.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/line_breaks.h"
#include "engine/text/shaper.h"
#include "engine/text/typeface.h"
#include "engine/text/utf8.h"

namespace tavik {
namespace {

TextLayout LayOut(std::string_view text, const TextFormat& format = {}) {
  return LayOutText(ParseRichText(text), format);
}

TEST(Utf8, SurvivesTheRoundTripAndReplacesBrokenBytes) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé语😀")), "aé语😀");
  // One mark stands for a broken sequence, not for a byte: the stray 80 gives one, the overlong
  // pair C0 AF one, and E8 AF, a three-byte character cut short, one more.
  EXPECT_EQ(DecodeUtf8("\x80z\xC0\xAF\xE8\xAF"), U"\uFFFDz\uFFFD\uFFFD");
}

TEST(RichText, TagsNest) {
  // The tags cross on purpose: color closes while size is still open. So b has the color, c both,
  // d the size alone and e neither, which a parser that closes the innermost tag would get wrong.
  const StyledText text = ParseRichText("a<color=#ff0000>b<size=50>c</color>d</size>e");
  ASSERT_EQ(text.characters, U"abcde");
  EXPECT_FALSE(text.styles[0].color);
  EXPECT_EQ(text.styles[1].color, (Color{1, 0, 0, 1}));
  EXPECT_TRUE(text.styles[2].color && text.styles[2].size == 50);
  EXPECT_TRUE(!text.styles[3].color && text.styles[3].size == 50);
  EXPECT_FALSE(text.styles[4].size);
}

TEST(RichText, WhatIsNoTagStaysText) {
  // Malformed values, sizes out of range and a closing tag with nothing open must come through
  // letter for letter.
  for (const char* text : {"<", "1 < 2 > 0", "<>", "<color=#ff>", "<size=-3>", "<size=99999>", "</color>"}) {
    EXPECT_EQ(EncodeUtf8(ParseRichText(text).characters), text);
  }
  EXPECT_EQ(ParseRichText("I <3 <color=#00ff00>you</color>").characters, U"I <3 you");
}

TEST(TextLayout, EveryScriptFindsItsGlyphs) {
  for (const char* text : {"Größe", "Уровень", "مستوى", "स्तर", "关卡", "レベル", "레벨"}) {
    const TextLayout layout = LayOut(text);
    ASSERT_FALSE(layout.glyphs.empty()) << text;
    // Index 0 is a font's glyph for a missing character.
    for (const PlacedGlyph& glyph : layout.glyphs) EXPECT_NE(glyph.index, 0u) << text;
  }
}

TEST(TextLayout, ArabicJoinsAndRunsFromTheRightWithItsDigitsInOrder) {
  const std::u32string_view text = U"ببب 12";
  const auto glyphs = Shape(text, *Font::Default(), IsRightToLeft(text));

  std::vector<size_t> order;
  for (const ShapedGlyph& glyph : glyphs) order.push_back(glyph.character);
  // Glyphs come from left to right, so the digits (4, 5) lead in reading order, then the space
  // (3), then the letters backwards.
  ASSERT_EQ(order, (std::vector<size_t>{4, 5, 3, 2, 1, 0}));
  // Characters 2 and 1 are the same letter, but one ends the word and the other joins on both
  // sides.
  EXPECT_NE(glyphs[3].index, glyphs[4].index);
}

TEST(TextLayout, ALineOfOneRunShapesAsTheFullPathDoes) {
  const std::u32string_view lines[] = {
      U"Mia! ",
      U"AVAVA Tally, WAVE fi ffl",
      U"12 345",
      U"(x)",
      U"Уровень 7",
      U"स्तर क्षि",
      U"Größe – «Rätsel»",
      U"e\u0301",
      U"関卡 3",
      U"ببب 12",
      U"Lv. 3 ببب",
      U"a\u200Fb",
      U"😀 go",
      U"Level 关",
      U"",
  };
  for (const Font* font : {Font::Default(), Font::Get("Noto Sans"), Font::Get("WenQuanYi Micro Hei")}) {
    for (const std::u32string_view line : lines) {
      const bool rightToLeft = IsRightToLeft(line);
      // Shape must agree with ShapeInRuns on every line, including those with mixed directions,
      // combining marks, emoji or no characters.
      EXPECT_EQ(Shape(line, *font, rightToLeft), ShapeInRuns(line, *font, rightToLeft))
          << EncodeUtf8(std::u32string(line)) << " in " << font->Name();
    }
  }
}

TEST(TextLayout, LinesBreakWhereAReaderExpects) {
  const std::pair<std::u32string, std::string> cases[] = {
      {U"ab cd  efg", "ab cd|efg|"},
      {U"abcdefgh", "abcde|fgh|"},
      {U"ab-cdef", "ab-|cdef|"},
      {U"abcd ef !", "abcd|ef !|"},
      {U"一二三四五。六", "一二三四|五。六|"},
      {U"", "|"},
  };
  for (const auto& [text, expected] : cases) {
    std::string lines;
    // Each character is 1 wide and a line holds 5. Spaces at a break belong to neither line, and 五
    // moves down although it would fit, because 。 may not start a line. Empty text still gives one
    // line.
    for (const LineSpan& line : BreakLines(text, std::vector<float>(text.size(), 1), 5)) {
      lines += EncodeUtf8(text.substr(line.begin, line.end - line.begin)) + "|";
    }
    EXPECT_EQ(lines, expected);
  }
}

TEST(TextLayout, AlignsInItsBox) {
  const auto firstPen = [](TextAlignment alignment) {
    return LayOut("Play", {.alignment = alignment, .box = {400, 200}}).glyphs.front().pen;
  };
  const Vec2 spare = Vec2(400, 200) - LayOut("Play").size;
  const Vec2 topLeft = firstPen(TextAlignment::TopLeft);

  EXPECT_EQ(topLeft.x, 0);
  EXPECT_NEAR(firstPen(TextAlignment::Center).x, spare.x / 2, 0.01f);
  EXPECT_NEAR(firstPen(TextAlignment::BottomRight).x, spare.x, 0.01f);
  // y grows upwards, so the bottom is reached by subtracting the spare height.
  EXPECT_NEAR(firstPen(TextAlignment::BottomRight).y, topLeft.y - spare.y, 0.01f);
}

TEST(TextLayout, ShrinksRatherThanSplitAWordAndStopsAtTheSmallestSize) {
  TextFormat format{.fontSize = 60, .wrap = true, .shrinkToFit = true, .box = {200, 300}};
  const TextLayout shrunk = LayOut("Congratulations", format);
  EXPECT_EQ(shrunk.lineCount, 1);
  EXPECT_FALSE(shrunk.overflows);
  // More than 190 of the 200 available shows that it shrank no further than needed.
  EXPECT_GT(shrunk.size.x, 190);

  format.wrap = false;
  format.minFontSize = 45;
  const TextLayout atLimit = LayOut("Congratulations", format);
  EXPECT_FLOAT_EQ(atLimit.fontSize, 45);
  EXPECT_TRUE(atLimit.overflows);
}

TEST(Typeface, AnOutlineCoversItsGlyphAndReachesOutOnEverySide) {
  const PlacedGlyph glyph = LayOut("I").glyphs.front();
  const GlyphBitmap fill = glyph.typeface->Rasterize(glyph.index, 100, 0);
  const GlyphBitmap grown = glyph.typeface->Rasterize(glyph.index, 100, 3);

  EXPECT_NEAR(fill.height, 70, 2);
  EXPECT_NEAR(grown.width, fill.width + 6, 1);
  EXPECT_NEAR(grown.top, fill.top + 3, 1);
  // The middle is covered too: an outline contains the filled glyph and is no hollow ring.
  EXPECT_EQ(grown.coverage[grown.height / 2 * grown.width + grown.width / 2], 255);
}

}  // namespace
}  // namespace tavik
