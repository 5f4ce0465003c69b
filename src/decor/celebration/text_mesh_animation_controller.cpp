/*
 * Start keeps the grid's rest positions, and Animate computes the bent vertices from them and
 * writes these to the mesh, so the bending does not build up from frame to frame.
 */
#include "decor/celebration/text_mesh_animation_controller.h"

#include <algorithm>

#include "decor/celebration/text_mesh_grid.h"

namespace tavik {

void TextMeshAnimationController::Start() {
  renderer_ = node().Get<MeshRenderer>();
  if (!renderer_) renderer_ = node().Add<MeshRenderer>();
  renderer_->mesh = TextMeshGrid::Build(width, height, TextMeshGrid::Origin::Left);
  renderer_->sorting = sorting;
  cachedVertices_ = TextMeshGrid::Positions(renderer_->mesh);
  vertices_ = cachedVertices_;
  Animate(t);
}

void TextMeshAnimationController::Animate(float progress) {
  for (std::size_t i = 0; i < cachedVertices_.size(); ++i) {
    const Vec3 rest = cachedVertices_[i];
    const float a = rest.x / width;
    float d = a - progress;
    if (d < 0) d *= leftScale;
    if (d > 0) d *= rightScale;

    // The column exactly at the progress samples the curve at 0.5.
    const float y = rest.y * scaleCurve(std::clamp(d + 0.5f, 0.0f, 1.0f));
    // Works out to (width + rest.x) / 2, so waiting columns crowd into the right half: at width
    // 30, x = 10 waits at 20.
    const float squeezed = rest.x + (0.5f - a / 2) * width;
    const float f = translateCurve(std::clamp(progress - a + delay, 0.0f, 1.0f));
    const float x = squeezed + (rest.x - squeezed) * f;
    vertices_[i] = {x, y, rest.z};
  }
  if (renderer_) TextMeshGrid::Place(renderer_->mesh, vertices_);
}

}  // namespace tavik
