#include "decor/home/camera_setup.h"

#include <algorithm>

namespace tavik {

float CameraSetup::OrthoSizeFor(const RoomFitScreen& fit, float aspect) {
  const float widest = fit.maxCameraRatio.x / fit.maxCameraRatio.y;
  return std::min(widest * fit.minCameraOrthoSize / aspect, fit.maxCameraOrthoSize);
}

void CameraSetup::Execute(const RoomFitScreen& fit) {
  const float aspect = kScreenSize.x / kScreenSize.y;
  for (const Ref<Camera>& camera : cameras) {
    if (camera) camera->halfHeight = OrthoSizeFor(fit, aspect);
  }
}

}  // namespace tavik
