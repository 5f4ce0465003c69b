/*
 * Chooses the cameras' half height for the screen's shape, then enlarges and lowers the view to
 * leave the inset free.
 */
#include "decor/home/camera_setup.h"

#include <algorithm>

namespace tavik {

float CameraSetup::OrthoSizeFor(const RoomFitScreen& fit, float aspect) {
  const float widest = fit.maxCameraRatio.x / fit.maxCameraRatio.y;
  // The product is a half width, which the aspect turns into a half height, up to the maximum.
  return std::min(widest * fit.minCameraOrthoSize / aspect, fit.maxCameraOrthoSize);
}

float CameraSetup::OrthoSizeFor(const RoomFitScreen& fit, float aspect, float bottomInset) {
  const float kept = std::clamp(1 - bottomInset / kScreenSize.y, 0.5f, 1.0f);
  return OrthoSizeFor(fit, aspect) / kept;
}

void CameraSetup::Execute(const RoomFitScreen& fit) {
  const float aspect = kScreenSize.x / kScreenSize.y;
  const float top = OrthoSizeFor(fit, aspect);  // where the view's top edge lies without an inset
  const float size = OrthoSizeFor(fit, aspect, bottomInset);
  for (const Ref<Camera>& camera : cameras) {
    if (!camera) continue;
    camera->halfHeight = size;
    const Vec3 at = camera->node().LocalPosition();
    // With a top of 10 and a fifth of the height kept, the size is 10 / 0.8 = 12.5 and the centre
    // moves to -2.5, so the top edge stays at 10.
    camera->node().SetLocalPosition({at.x, top - size, at.z});
  }
}

}  // namespace tavik
