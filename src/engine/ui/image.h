#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace tavik {

/// Which part of an image shows: from the left, from the bottom, or clockwise from the top.
enum class Fill { Whole, Horizontal, Vertical, Radial };

struct ImageProperties {
  /// Without one, the image is a plain rectangle of its colour.
  const Sprite* sprite = nullptr;

  /// Fits the sprite into the rectangle, undistorted. Otherwise it is stretched, as a nine-slice if it is
  /// one.
  bool preserveAspect = false;

  /// How large a nine-slice's borders are drawn.
  float borderScale = 1;

  Fill fill = Fill::Whole;
  float fillAmount = 1;
  bool fillReversed = false;  ///< From the right, from the top, or anticlockwise.

  bool operator==(const ImageProperties&) const = default;
};

/// A sprite in a node's rectangle. Its properties are plain fields, to be set or tweened.
class Image : public Graphic, public ImageProperties {
 public:
  explicit Image(const Sprite* sprite = nullptr) : ImageProperties{.sprite = sprite} {}

  /// Gives the node the sprite's own size.
  void SetNativeSize();

  Texture* MainTexture() const override { return sprite ? sprite->texture : nullptr; }
  bool IsOpaque() const override { return sprite && sprite->opaque; }

 protected:
  void BuildMesh(Mesh& mesh) override;
  bool HasChanged() const override { return built_ != static_cast<const ImageProperties&>(*this); }

 private:
  Rect DrawnRect() const;
  void CutToFill(Mesh& mesh, const Rect& rect) const;

  ImageProperties built_;
};

}  // namespace tavik
