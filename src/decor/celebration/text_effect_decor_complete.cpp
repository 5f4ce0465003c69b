#include "decor/celebration/text_effect_decor_complete.h"

#include <algorithm>
#include <cmath>

#include "decor/celebration/text_mesh_grid.h"

namespace tavik {
namespace {

// How far from the middle, as a share of the half width, the opening runs ahead of the progress.
constexpr float kOpeningSpread = 0.65f;
// How far the text drops while it is still closed.
constexpr float kDrop = 2;

/// The term turned outwards: to the left on the left half, downwards on the lower half.
float Outwards(float term, float restCoordinate) {
  return restCoordinate < 0 ? -term : term;
}

}  // namespace

void TextEffectDecorComplete::Start() {
  renderer_ = node().Get<MeshRenderer>();
  if (!renderer_) renderer_ = node().Add<MeshRenderer>();
  renderer_->mesh = TextMeshGrid::Build(width, height, TextMeshGrid::Origin::Centre);
  renderer_->sorting = sorting;
  cachedVertices_ = TextMeshGrid::Positions(renderer_->mesh);
  vertices_ = cachedVertices_;
  CalculateAnimation();
}

void TextEffectDecorComplete::CalculateAnimation() {
  const float bounce = bounceCurve(bounceProgress);
  for (std::size_t i = 0; i < cachedVertices_.size(); ++i) {
    const Vec3 rest = cachedVertices_[i];
    const float a = std::abs(rest.x) / (width * 0.5f);
    const float u = (a - blowProgress) / kOpeningSpread;
    const float time = u < 0 ? 1 : 1 - std::min(u, 1.0f);
    const float s = scaleCurve(time);
    const float e = tweenScaleCurve(time);

    const float x = rest.x + Outwards(bounceX * (a * bounce), rest.x);
    const float y = s * (rest.y + Outwards(bounceY * (a * bounce), rest.y)) - kDrop * (1 - e);
    vertices_[i] = {x, y, 0};
  }
  if (renderer_) TextMeshGrid::Place(renderer_->mesh, vertices_);
}

}  // namespace tavik
