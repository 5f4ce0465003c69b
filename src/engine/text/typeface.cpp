/*
 * Opens a font file through FreeType when it is first needed, and answers from it which characters
 * it has, how wide they are and what their pixels look like. The face stays at one large fixed
 * size, so measures are divided down to ems, while rasterizing scales the contours themselves to
 * the wanted pixels. Each glyph load overwrites the one glyph slot of the face, so a result has to
 * be read or copied before the next load. Library, face and shaping font are shared pointers whose
 * deleters keep them alive in the order in which they depend on each other.
 */
#include "engine/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb-ft.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace tavik {
namespace {

constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
// FreeType measures pixels in 26.6 fixed point, 64 units to a pixel.
constexpr float kSubpixels = 64;

using Library = std::shared_ptr<FT_LibraryRec_>;
using Glyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

// Opened once, at the first call. If that throws, the static stays unset and the next call tries
// again.
const Library& SharedLibrary() {
  static const Library library = [] {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened)) throw std::runtime_error("cannot start FreeType");
    return Library(opened, FT_Done_FreeType);
  }();
  return library;
}

GlyphBitmap Render(FT_Glyph shape) {
  // With `false`, FreeType leaves the caller's glyph alone and points the local `shape` at a new
  // one, which `rendered` then frees.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, false)) return {};
  const Glyph rendered(shape, FT_Done_Glyph);
  const auto& source = *reinterpret_cast<FT_BitmapGlyph>(shape);

  GlyphBitmap bitmap{source.left, source.top, static_cast<int>(source.bitmap.width),
                     static_cast<int>(source.bitmap.rows)};
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows are `pitch` bytes apart, which can be more than the width, so they are copied one by
    // one without the padding.
    const std::uint8_t* row = source.bitmap.buffer + static_cast<std::ptrdiff_t>(y) * source.bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  return bitmap;
}

// The band that reaches `radius` pixels to both sides of the glyph's contours.
GlyphBitmap RenderStroke(FT_Glyph shape, float radius) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(SharedLibrary().get(), &stroker)) return {};
  FT_Stroker_Set(stroker, std::lround(radius * kSubpixels), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  // As in `Render`, `shape` becomes a new glyph and the caller keeps its own.
  const bool failed = FT_Glyph_Stroke(&shape, stroker, false);
  FT_Stroker_Done(stroker);
  if (failed) return {};

  const Glyph stroked(shape, FT_Done_Glyph);
  return Render(stroked.get());
}

void AddCoverage(GlyphBitmap& target, const GlyphBitmap& source) {
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      const int column = x + source.left - target.left;
      // `top` counts upwards but rows run downwards: with a target top of 10 and a source top of
      // 8, the source's first row lands on row 2.
      const int row = y + target.top - source.top;
      if (column < 0 || column >= target.width || row < 0 || row >= target.height) continue;
      std::uint8_t& pixel = target.coverage[row * target.width + column];
      // The sum is an int, so it is capped at 255 before it goes back into a byte.
      pixel = std::min(255, pixel + source.coverage[y * source.width + x]);
    }
  }
}

}  // namespace

Typeface::Typeface(std::string path, float extraWeight) : path_(std::move(path)), extraWeight_(extraWeight) {}

FT_Face Typeface::Face() const {
  if (!face_) {
    const Library& library = SharedLibrary();
    FT_Face opened = nullptr;
    if (FT_New_Face(library.get(), path_.c_str(), 0, &opened)) {
      throw std::runtime_error("cannot open the font " + path_);
    }
    // The deleter holds the library, which has to outlive its faces.
    face_.reset(opened, [library](FT_Face closing) { FT_Done_Face(closing); });
    // At 72 dpi a point is a pixel, so the em is 256 pixels, or 16384 units of 26.6. `Advance`
    // relies on this when it divides by the same number.
    FT_Set_Char_Size(opened, 0, static_cast<FT_F26Dot6>(kUnitsPerEm), 72, 72);
  }
  return face_.get();
}

hb_font_t* Typeface::ShapingFont() const {
  if (!shapingFont_) {
    // `Face()` comes first because it sets the size from which HarfBuzz takes the font's scale,
    // and because it fills `face_`, which the deleter copies.
    hb_font_t* font = hb_ft_font_create_referenced(Face());
    hb_ft_font_set_load_flags(font, FT_LOAD_NO_HINTING);
    // The deleter holds the face, which has to outlive the font.
    shapingFont_.reset(font, [face = face_](hb_font_t* closing) { hb_font_destroy(closing); });
  }
  return shapingFont_.get();
}

bool Typeface::Has(char32_t character) const {
  // Index 0 stands for a missing glyph.
  return FT_Get_Char_Index(Face(), character) != 0;
}

float Typeface::Advance(char32_t character) const {
  if (FT_Load_Char(Face(), character, kLoadFlags)) return 0;
  return Face()->glyph->advance.x / kUnitsPerEm;
}

GlyphBitmap Typeface::Rasterize(unsigned glyph, float pixelsPerEm, float outline) const {
  if (FT_Load_Glyph(Face(), glyph, kLoadFlags)) return {};
  FT_Outline& contours = Face()->glyph->outline;
  // A space, for example, has no contours and gives an empty bitmap.
  if (contours.n_points == 0) return {};

  if (extraWeight_ > 0) {
    const FT_Pos weight = std::lround(extraWeight_ * kUnitsPerEm);
    FT_Outline_Embolden(&contours, weight);
    // Emboldening grows the shape to the right and upwards, so half the weight is taken back to
    // keep it centred.
    FT_Outline_Translate(&contours, -weight / 2, -weight / 2);
  }
  // A 16.16 factor from the face's fixed size to the wanted one: 32 pixels per em gives 32 * 64 /
  // 16384 * 65536 = 8192, which is 0.125.
  const FT_Fixed scale = std::lround(pixelsPerEm * kSubpixels / kUnitsPerEm * 0x10000);
  const FT_Matrix toPixels{scale, 0, 0, scale};
  FT_Outline_Transform(&contours, &toPixels);

  FT_Glyph copy = nullptr;
  if (FT_Get_Glyph(Face()->glyph, &copy)) return {};
  const Glyph shape(copy, FT_Done_Glyph);

  GlyphBitmap fill = Render(shape.get());
  if (outline <= 0) return fill;
  GlyphBitmap grown = RenderStroke(shape.get(), outline);
  // The band covers only the surroundings of the contours, so the fill is added to close the
  // middle. The band is the target because it reaches further out.
  AddCoverage(grown, fill);
  return grown;
}

}  // namespace tavik
