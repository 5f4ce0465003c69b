#include "core/ui/background_fit_camera.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace tavik {
namespace {

// A little more than the canvas, so that no seam of the screen's colour shows at its edges.
constexpr float kOverlap = 0.01f;

}  // namespace

void BackgroundFitCamera::Execute() {
  Execute(UIUtility::ScreenSize());
}

void BackgroundFitCamera::Execute(Vec2 screen) {
  const Vec2 canvas = UIUtility::GetCanvasSize(*canvasScaler, screen);
  const Vec2 size = node().Size();
  if (size.x <= 0 || size.y <= 0) return;

  const float factor = std::max(canvas.x / size.x + kOverlap, canvas.y / size.y + kOverlap);
  node().SetSize(size * factor);
}

}  // namespace tavik
