/*
 * Draws a string as quads cut from a shared glyph atlas. `Layout` places the glyphs and caches the
 * result, `BuildMesh` turns them into one mesh for the letters and one for the outline, and
 * `Paint` draws both. `built_`, `builtColor_` and `atlas_` record what the meshes were made from,
 * and `HasChanged` compares them with the present state, so the public properties can be written
 * directly.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/text/glyph_atlas.h"
#include "engine/text/utf8.h"

namespace tavik {
namespace {

constexpr float kSmallestRaster = 8;
constexpr float kLargestRaster = 256;

// Glyphs are rasterized larger than they show, which keeps them crisp between pixels.
constexpr float kOversampling = 1.3f;

// Sizes come in steps of half an octave, so that labels share glyphs and a growing label needs few.
float RasterSize(float shownPixels) {
  // A size of 32 wants 41.6 pixels, which rounds up to 2 to the 5.5, or 45. Text beyond the upper
  // limit is stretched from that raster.
  const float wanted = std::clamp(shownPixels * kOversampling, kSmallestRaster, kLargestRaster);
  return std::round(std::exp2(std::ceil(2 * std::log2(wanted)) / 2));
}

}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // The key in `laidOutFor_` does not hold the text, so the layout must be dropped by hand.
  layout_.reset();
  SetDirty();
}

std::string Text::PlainText() const {
  return EncodeUtf8(Parse().characters);
}

const TextLayout& Text::Layout() const {
  // The node's size is part of the format, so resizing the node also leads to a new layout.
  const std::pair wanted(Format(), richText);
  if (!layout_ || laidOutFor_ != wanted) {
    layout_ = LayOutText(Parse(), wanted.first);
    laidOutFor_ = wanted;
  }
  return *layout_;
}

Texture* Text::MainTexture() const {
  return atlas_.Get();
}

void Text::Paint(Painter& painter) {
  if (text_.empty()) return;
  // Rebuilds only when the zoom reaches another raster step: size 32 uses 45 pixels at a scale of
  // 1 and still at 1.05.
  if (RasterSize(fontSize * painter.PixelsPerUnit()) != RasterSize(fontSize * pixelsPerUnit_)) {
    pixelsPerUnit_ = painter.PixelsPerUnit();
    SetDirty();
  }

  const Mesh& letters = GetMesh();
  // The outline goes first, so that the letters cover its inner part.
  if (!outline_.indices.empty()) painter.Draw(outline_, MainTexture());
  painter.Draw(letters, MainTexture());
}

void Text::BuildMesh(Mesh& mesh) {
  const auto build = [&] {
    // Both start empty on each try, as a failed one leaves quads from the atlas that is given up.
    mesh.Clear();
    outline_.Clear();
    return AddGlyphs(mesh, 0) && (outlineWidth <= 0 || AddGlyphs(outline_, outlineWidth));
  };
  // One more try with an empty atlas; if that runs full as well, the glyphs added so far are what
  // shows.
  if (!build()) {
    GlyphAtlas::StartAfresh();
    build();
  }

  // The outline follows the letters wherever a modifier moves them, but keeps its colour.
  ApplyModifiers(outline_);
  for (Vertex& vertex : outline_.vertices) vertex.color = outlineColor;

  atlas_ = GlyphAtlas::Current();
  // Copies only the `TextProperties` part of the label.
  built_ = *this;
  builtColor_ = color;
}

bool Text::HasChanged() const {
  // Alpha is left out because `Tint` applies it at drawing. A change of atlas counts, since the
  // quads' texture coordinates belong to the old one.
  return built_ != static_cast<const TextProperties&>(*this) || builtColor_ != Vec3(color) ||
         atlas_.Get() != &GlyphAtlas::Current();
}

TextFormat Text::Format() const {
  return {&GetFont(), fontSize, alignment, lineSpacing, wrap, shrinkToFit, minFontSize, node().Size()};
}

StyledText Text::Parse() const {
  return richText ? ParseRichText(text_) : ParsePlainText(text_);
}

// False when the atlas ran full.
bool Text::AddGlyphs(Mesh& mesh, float outline) const {
  const TextLayout& layout = Layout();
  // Text shrunk to fit gets a thinner outline: 4 at size 40 becomes 2 at size 20.
  const float shrunkOutline = outline * layout.fontSize / fontSize;

  for (const PlacedGlyph& glyph : layout.glyphs) {
    const float pixelsPerEm = RasterSize(glyph.size * pixelsPerUnit_);
    const float unitsPerPixel = glyph.size / pixelsPerEm;
    // Rounded up to half pixels, 2.1 to 2.5, so that nearly equal outlines share atlas entries.
    const float outlinePixels = std::ceil(2 * shrunkOutline / unitsPerPixel) / 2;
    const auto image = GlyphAtlas::Current().Get({glyph.typeface, glyph.index, pixelsPerEm, outlinePixels});
    if (!image) return false;
    // Glyphs without an image, such as spaces, need no quad.
    if (image->rect.Size().x == 0) continue;

    const Vec2 pen = node().LocalRect().min + glyph.pen;
    // A colour from a tag wins over the label's own, which goes in opaque because `Tint` brings
    // the alpha.
    mesh.AddQuad({pen + image->rect.min * unitsPerPixel, pen + image->rect.max * unitsPerPixel}, image->uv,
                 glyph.color.value_or(Color(Vec3(color), 1)));
  }
  return true;
}

}  // namespace tavik
