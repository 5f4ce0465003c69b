/*
 * Keeps a list of the living cameras in the order they were built, and converts between screen and
 * world points. The view follows from the position of the camera's node and from halfHeight; the
 * node's rotation and scale play no part.
 */
#include "engine/render/camera.h"

#include <algorithm>

namespace tavik {
namespace {

std::vector<Camera*> cameras;

}  // namespace

Camera::Camera() {
  cameras.push_back(this);
}

Camera::~Camera() {
  std::erase(cameras, this);
}

Camera* Camera::Main() {
  // While its scene is being built a camera is not awake yet, but is wanted all the same.
  Camera* asleep = nullptr;
  for (Camera* camera : cameras) {
    if (!camera->isMain || !camera->IsEnabled() || !camera->node().IsActive()) continue;
    if (camera->IsAwake()) return camera;
    asleep = camera;
  }
  return asleep;
}

std::vector<Camera*> Camera::Active() {
  std::vector<Camera*> active = cameras;
  std::erase_if(active, [](const Camera* camera) { return !camera->IsActiveAndEnabled(); });
  // The sort is stable, so cameras of equal depth keep the order in which they were built.
  std::ranges::stable_sort(active, {}, &Camera::depth);
  return active;
}

Rect Camera::View() const {
  return Rect::Around(node().Position(), kScreenSize / ScreenUnitsPerWorldUnit());
}

Vec3 Camera::ScreenToWorld(Vec2 screenPoint) const {
  return {View().At(screenPoint / kScreenSize), 0};
}

Vec2 Camera::WorldToScreen(Vec3 worldPoint) const {
  // With a halfHeight of 5, a point 5 above the node lands on the top edge: y / 10 * 5 + y / 2 is
  // y.
  return Vec2(worldPoint - node().Position()) * ScreenUnitsPerWorldUnit() + kScreenSize / 2.0f;
}

}  // namespace tavik
