#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <utility>

#include "engine/text/typeface.h"

namespace tavik {
namespace {

constexpr int kSide = 2048;
constexpr int kMargin = 1;  // Clear pixels around a glyph, into which its edge is filtered.

std::unique_ptr<GlyphAtlas> current;
std::unique_ptr<GlyphAtlas> previous;

}  // namespace

GlyphAtlas::GlyphAtlas() : PictureTexture(Picture({kSide, kSide})) {}

GlyphAtlas& GlyphAtlas::Current() {
  if (!current) StartAfresh();
  return *current;
}

void GlyphAtlas::StartAfresh() {
  previous = std::exchange(current, std::make_unique<GlyphAtlas>());
}

std::optional<AtlasGlyph> GlyphAtlas::Get(const GlyphKey& key) {
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

  const GlyphBitmap bitmap = key.typeface->Rasterize(key.index, key.pixelsPerEm, key.outline);
  if (bitmap.coverage.empty()) return glyphs_[key];
  const std::optional<PixelRect> area = Reserve(bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin);
  if (!area) return std::nullopt;

  Picture& picture = Edit(*area);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const std::uint8_t value = bitmap.coverage[y * bitmap.width + x];
      picture.At(area->x + kMargin + x, area->y + kMargin + y) = {value, value, value, value};
    }
  }
  const Vec2 corner(bitmap.left - kMargin, bitmap.top - bitmap.height - kMargin);
  return glyphs_[key] = {{corner, corner + Vec2(area->width, area->height)}, UvOf(*area)};
}

std::optional<PixelRect> GlyphAtlas::Reserve(int width, int height) {
  if (shelf_.width + width > kSide) shelf_ = {.y = shelf_.y + shelf_.height};
  if (width > kSide || shelf_.y + height > kSide) return std::nullopt;

  const PixelRect area{shelf_.width, shelf_.y, width, height};
  shelf_.width += width;
  shelf_.height = std::max(shelf_.height, height);
  return area;
}

}  // namespace tavik
