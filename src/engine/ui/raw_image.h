#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace tavik {

/// A whole texture in a node's rectangle; without one, a plain rectangle of its colour.
class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;

  Texture* MainTexture() const override { return texture.get(); }
};

}  // namespace tavik
