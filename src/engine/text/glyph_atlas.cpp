#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <utility>

#include "engine/text/typeface.h"

namespace tavik {
namespace {

// The first atlas holds the glyphs of many screens; one that runs full is followed by a larger one. Each
// is kept twice, here and by the GPU.
constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 2048;
constexpr int kMargin = 1;  // Clear pixels around a glyph, into which its edge is filtered.

std::unique_ptr<GlyphAtlas> current;
std::unique_ptr<GlyphAtlas> previous;

}  // namespace

GlyphAtlas::GlyphAtlas(int side) : PictureTexture(Picture({side, side})) {}

GlyphAtlas& GlyphAtlas::Current() {
  if (!current) StartAfresh();
  return *current;
}

void GlyphAtlas::StartAfresh() {
  const int side = current ? std::min(current->Size().width * 2, kLargestSide) : kFirstSide;
  previous = std::exchange(current, std::make_unique<GlyphAtlas>(side));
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
  const int side = Size().width;
  if (shelf_.width + width > side) shelf_ = {.y = shelf_.y + shelf_.height};
  if (width > side || shelf_.y + height > side) return std::nullopt;

  const PixelRect area{shelf_.width, shelf_.y, width, height};
  shelf_.width += width;
  shelf_.height = std::max(shelf_.height, height);
  return area;
}

}  // namespace tavik
