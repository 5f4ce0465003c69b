#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/tween/ease.h"

namespace tavik {

/// The room-complete banner: its picture on a grid whose vertices are bent every frame, so that it opens
/// from the middle outwards and wobbles as it lands. An animation beside it drives the two progresses.
class TextEffectDecorComplete : public Component {
 public:
  int width = 30;
  int height = 10;
  Sorting sorting{0, 1};

  float blowProgress = 0;
  float bounceProgress = 0;
  float bounceX = 0;
  float bounceY = 0;
  Easing scaleCurve = Ease::Linear;
  Easing tweenScaleCurve = Ease::Linear;
  Easing bounceCurve = [](float) { return 0.0f; };

  void Start() override;
  void Update() override { CalculateAnimation(); }

  /// Bends the grid for the present progresses.
  void CalculateAnimation();

  const std::vector<Vec3>& Vertices() const { return vertices_; }

 private:
  Ref<MeshRenderer> renderer_;
  std::vector<Vec3> cachedVertices_;
  std::vector<Vec3> vertices_;
};

}  // namespace tavik
