#include "engine/text/shaper.h"

#include <raqm.h>

#include <algorithm>
#include <memory>

#include "engine/text/font.h"
#include "engine/text/typeface.h"

namespace tavik {
namespace {

bool IsRightToLeftLetter(char32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

bool IsLetter(char32_t c) {
  const bool symbol = c >= 0x2000 && c <= 0x303F;
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && !symbol);
}

// Accents and joiners only work in the typeface of the letter that they follow.
bool ClingsToPrevious(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || c == 0x200C || c == 0x200D;
}

std::vector<const Typeface*> ChooseTypefaces(std::u32string_view line, const Font& font) {
  std::vector<const Typeface*> typefaces;
  for (const char32_t character : line) {
    const bool clings = !typefaces.empty() && ClingsToPrevious(character);
    typefaces.push_back(clings ? typefaces.back() : &font.TypefaceFor(character));
  }
  return typefaces;
}

}  // namespace

bool IsRightToLeft(std::u32string_view paragraph) {
  const auto letter = std::ranges::find_if(paragraph, IsLetter);
  return letter != paragraph.end() && IsRightToLeftLetter(*letter);
}

std::vector<ShapedGlyph> Shape(std::u32string_view line, const Font& font, bool rightToLeft) {
  if (line.empty()) return {};
  const std::vector<std::uint32_t> codes(line.begin(), line.end());
  const std::vector<const Typeface*> typefaces = ChooseTypefaces(line, font);

  const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
  raqm_set_text(shaper.get(), codes.data(), codes.size());
  raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
  raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
  for (size_t i = 0; i < line.size(); ++i) {
    raqm_set_freetype_face_range(shaper.get(), typefaces[i]->Face(), i, 1);
  }
  if (!raqm_layout(shaper.get())) return {};

  size_t count = 0;
  const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
  std::vector<ShapedGlyph> shaped;
  for (size_t i = 0; i < count; ++i) {
    const raqm_glyph_t& glyph = glyphs[i];
    shaped.push_back({.typeface = typefaces[glyph.cluster],
                      .index = glyph.index,
                      .character = glyph.cluster,
                      .advance = glyph.x_advance / Typeface::kUnitsPerEm,
                      .offset = Vec2(glyph.x_offset, glyph.y_offset) / Typeface::kUnitsPerEm});
  }
  return shaped;
}

}  // namespace tavik
