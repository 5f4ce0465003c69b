#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/tween/ease.h"

namespace tavik {

/// A text on a grid that slides in from the left: the columns that `t` has passed stand at their places,
/// the one it is passing swells, and those ahead of it wait squeezed and flat. What drives `t` lies outside.
class TextMeshAnimationController : public Component {
 public:
  int width = 30;
  int height = 10;
  Sorting sorting{0, 1};

  float t = 0;
  float leftScale = 1;
  float rightScale = 1;
  float delay = 0;
  Easing scaleCurve = Ease::Linear;
  Easing translateCurve = Ease::Linear;

  void Start() override;
  void Update() override { Animate(t); }

  void Animate(float progress);

  const std::vector<Vec3>& Vertices() const { return vertices_; }

 private:
  Ref<MeshRenderer> renderer_;
  std::vector<Vec3> cachedVertices_;
  std::vector<Vec3> vertices_;
};

}  // namespace tavik
