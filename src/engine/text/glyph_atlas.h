#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/render/texture.h"

namespace tavik {

class Typeface;

struct GlyphKey {
  const Typeface* typeface = nullptr;
  unsigned index = 0;
  float pixelsPerEm = 0;
  float outline = 0;  ///< In pixels.

  auto operator<=>(const GlyphKey&) const = default;
};

struct AtlasGlyph {
  Rect rect;  ///< In pixels from the pen. A glyph that shows nothing has no size.
  Rect uv;
};

/// One texture that fills with glyphs as they are drawn. When it is full a new one takes its place, larger
/// up to a bound, and labels move over as they are next drawn, so that the memory for glyphs is bounded.
class GlyphAtlas : public PictureTexture {
 public:
  explicit GlyphAtlas(int side);

  static GlyphAtlas& Current();

  /// The atlas that was current lasts until the next call, for what this frame has already drawn with it.
  static void StartAfresh();

  /// Nothing when there is no room left for it.
  std::optional<AtlasGlyph> Get(const GlyphKey& key);

 private:
  std::optional<PixelRect> Reserve(int width, int height);

  std::map<GlyphKey, AtlasGlyph> glyphs_;
  PixelRect shelf_;  // The used part of the row that is being filled.
};

}  // namespace tavik
