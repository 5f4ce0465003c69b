#pragma once

#include <memory>

#include "engine/ui/image.h"

namespace tavik {

/// An image that shows only outside the mask around it: a hole cut by the mask, in place of a window.
class InvertMaskImage : public Image {
 public:
  explicit InvertMaskImage(const Sprite* sprite = nullptr) : Image(sprite) { invertMask = true; }

  /// A material of its own, like the one a plain image would be drawn with. Each call makes a new one.
  std::shared_ptr<Material> GetModifiedMaterial() const {
    return material ? material->Copy() : std::make_shared<Material>();
  }
};

}  // namespace tavik
