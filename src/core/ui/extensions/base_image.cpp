/*
 * Keeps a sprite and an optional override, and derives the texture and the preferred size from
 * whichever is in force. The setters mark the graphic dirty only when the pointer really changes.
 */
#include "core/ui/extensions/base_image.h"

#include "core/ui/extensions/set_property_utility_ext.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"

namespace tavik::Brisolt::UIExtensions {

void BaseImage::SetSprite(const Sprite* sprite) {
  if (SetPropertyUtilityExt::SetClass(sprite_, sprite)) SetDirty();
}

void BaseImage::SetOverrideSprite(const Sprite* sprite) {
  if (SetPropertyUtilityExt::SetClass(overrideSprite_, sprite)) SetDirty();
}

Texture* BaseImage::MainTexture() const {
  const Sprite* shown = overrideSprite();
  return shown ? shown->texture : nullptr;
}

// Sprites here are all drawn at the default density, so only the canvas can change it.
float BaseImage::PixelsPerUnit() const {
  // Looked up at each call, so the result follows the node to another canvas.
  const Canvas* canvas = node().GetInParents<Canvas>();
  const float reference = canvas ? canvas->referencePixelsPerUnit : kDefaultPixelsPerUnit;
  return kDefaultPixelsPerUnit / reference;
}

float BaseImage::PreferredWidth() const {
  // With a canvas reference of 200 the density is 0.5, so a sprite 64 wide asks for 128.
  const Sprite* shown = overrideSprite();
  return shown ? shown->size.x / PixelsPerUnit() : 0;
}

float BaseImage::PreferredHeight() const {
  const Sprite* shown = overrideSprite();
  return shown ? shown->size.y / PixelsPerUnit() : 0;
}

}  // namespace tavik::Brisolt::UIExtensions
