/*
 * Paints the mesh directly, or, for a sprite, a copy with texture coordinates moved into the
 * sprite's part of its texture.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/sprite.h"

namespace tavik {

void MeshRenderer::Paint(Painter& painter) {
  if (!sprite) {
    painter.Draw(mesh, texture.get());
    return;
  }
  inAtlas_ = mesh;
  for (Vertex& vertex : inAtlas_.vertices) vertex.uv = sprite->uv.At(vertex.uv);
  painter.Draw(inAtlas_, sprite->texture);
}

}  // namespace tavik
