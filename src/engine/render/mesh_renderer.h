#pragma once

#include <memory>

#include "engine/render/drawable.h"

namespace tavik {

/// Shows a mesh that its owner builds, and may change in every frame.
class MeshRenderer : public Drawable {
 public:
  Mesh mesh;

  /// What the mesh's texture coordinates run across: the sprite, else the texture, else plain white.
  const Sprite* sprite = nullptr;
  std::shared_ptr<Texture> texture;

  void Paint(Painter& painter) override;

 private:
  Mesh inAtlas_;
};

}  // namespace tavik
