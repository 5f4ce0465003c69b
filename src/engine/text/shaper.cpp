#include "engine/text/shaper.h"

#include <hb.h>
#include <raqm.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>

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

// What could turn a run of a line that starts from the left the other way: letters written from the right,
// marks and embeddings of direction, and all beyond the basic plane, which is left to the full path.
bool MayRunFromTheRight(char32_t c) {
  const bool directionControl = c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
  return IsRightToLeftLetter(c) || directionControl || c >= 0x10000;
}

/// The script of a line that is one run from left to right in one typeface: that of its letters, the
/// punctuation and digits among them taking it too, or Common when it has none. Nothing when it is more.
std::optional<hb_script_t> OneRunScript(std::u32string_view line, std::span<const Typeface* const> typefaces,
                                        bool rightToLeft) {
  if (rightToLeft || std::ranges::any_of(line, MayRunFromTheRight)) return std::nullopt;
  if (std::ranges::any_of(typefaces, [&](const Typeface* typeface) { return typeface != typefaces[0]; })) {
    return std::nullopt;
  }

  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  hb_script_t found = HB_SCRIPT_COMMON;
  for (const char32_t character : line) {
    const hb_script_t script = hb_unicode_script(unicode, character);
    if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED) continue;
    if (found != HB_SCRIPT_COMMON && script != found) return std::nullopt;
    found = script;
  }
  return found;
}

/// Shapes a line of one run straight with HarfBuzz, with the typeface's font that it keeps, so that the
/// shaping is planned once for each typeface and script rather than for each line.
std::vector<ShapedGlyph> ShapeOneRun(std::u32string_view line, const Typeface& typeface, hb_script_t script) {
  thread_local const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                                       hb_buffer_destroy);
  hb_buffer_clear_contents(buffer.get());
  const auto length = static_cast<int>(line.size());
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(line.data()), length, 0, length);
  hb_buffer_set_script(buffer.get(), script);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer.get(), hb_language_get_default());
  hb_shape(typeface.ShapingFont(), buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
  std::vector<ShapedGlyph> shaped;
  shaped.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    const hb_glyph_position_t& position = positions[i];
    shaped.push_back({.typeface = &typeface,
                      .index = glyphs[i].codepoint,
                      .character = glyphs[i].cluster,
                      .advance = static_cast<float>(position.x_advance) / Typeface::kUnitsPerEm,
                      .offset = Vec2(position.x_offset, position.y_offset) / Typeface::kUnitsPerEm});
  }
  return shaped;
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
  const std::vector<const Typeface*> typefaces = ChooseTypefaces(line, font);
  if (const auto script = OneRunScript(line, typefaces, rightToLeft)) {
    return ShapeOneRun(line, *typefaces[0], *script);
  }
  return ShapeInRuns(line, font, rightToLeft);
}

std::vector<ShapedGlyph> ShapeInRuns(std::u32string_view line, const Font& font, bool rightToLeft) {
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
