/*
 * Finds the camera that a canvas is drawn by, and fits the node to the view when that camera is
 * the canvas's own.
 */
#include "engine/render/canvas.h"

namespace tavik {

void Canvas::SetCamera(Camera& camera) {
  camera_ = camera;
  node().SetSize(kScreenSize);
  FitToCamera();
}

Camera* Canvas::GetCamera() const {
  if (camera_) return camera_.Get();
  const Canvas* above = node().Parent() ? node().Parent()->GetInParents<Canvas>() : nullptr;
  return above ? above->GetCamera() : Camera::Main();
}

void Canvas::FitToCamera() {
  if (!camera_) return;
  const float parentScale = node().Parent() ? node().Parent()->WorldScale().y : 1;
  if (parentScale == 0) return;

  // With 100 screen units to a world unit and a parent scaled by 2, the local scale is 1/200,
  // which makes 1/100 in the world.
  node().SetLocalScale(1 / (camera_->ScreenUnitsPerWorldUnit() * parentScale));
  node().SetPosition({camera_->View().At(node().Pivot()), node().Position().z});
}

}  // namespace tavik
