#pragma once

#include "engine/ui/graphic.h"

namespace tavik {
struct Sprite;
}

namespace tavik::Brisolt::UIExtensions {

/// A graphic with a sprite, which also tells a layout how large it would like to be. Every point of its
/// rectangle takes presses, and its mesh is the plain quad of a graphic.
class BaseImage : public Graphic {
 public:
  /// The units of a sprite for each pixel of the canvas, as sprites and canvases count them by default.
  static constexpr float kDefaultPixelsPerUnit = 100;

  const Sprite* sprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite);

  /// The override when there is one, else the sprite.
  const Sprite* overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
  void SetOverrideSprite(const Sprite* sprite);

  /// Null, the plain white texture, without a sprite.
  Texture* MainTexture() const override;

  float PixelsPerUnit() const;

  float MinWidth() const { return 0; }
  float MinHeight() const { return 0; }
  float PreferredWidth() const;
  float PreferredHeight() const;
  float FlexibleWidth() const { return -1; }
  float FlexibleHeight() const { return -1; }
  int LayoutPriority() const { return 0; }

 private:
  const Sprite* sprite_ = nullptr;
  const Sprite* overrideSprite_ = nullptr;
};

}  // namespace tavik::Brisolt::UIExtensions
