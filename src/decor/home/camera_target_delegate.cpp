/*
 * Sends one camera's picture into a texture of the screen's size and lays it on a quad over
 * another camera's view. Both cameras must be set before OnCreate, or no texture is made.
 */
#include "decor/home/camera_target_delegate.h"

namespace tavik {

void CameraTargetDelegate::OnCreate() {
  meshRenderer_ = node().Get<MeshRenderer>();
  if (!meshRenderer_) meshRenderer_ = node().Add<MeshRenderer>();
  if (!targetCamera || !renderCamera) return;

  targetTexture_ =
      std::make_shared<RenderTexture>(static_cast<int>(kScreenSize.x), static_cast<int>(kScreenSize.y));
  targetCamera->targetTexture = targetTexture_;

  // A quad of one unit, scaled to the view of the camera that it must fill.
  const float size = renderCamera->halfHeight;
  const float aspect = kScreenSize.x / kScreenSize.y;
  // A half height of 5 at an aspect of 0.5 gives a quad 5 wide and 10 high. This is worked out
  // once and does not follow later changes to the camera.
  node().SetLocalScale({2 * size * aspect, 2 * size, 1});
  const Vec3 at = renderCamera->node().Position();
  node().SetPosition({at.x, at.y, node().Position().z});

  MeshRenderer& quad = *meshRenderer_;
  quad.mesh.Clear();
  quad.mesh.AddQuad(Rect::Around(Vec2(0), Vec2(1)), Rect{{0, 0}, {1, 1}}, kWhite);
  quad.texture = targetTexture_;
  quad.sorting = {sortingLayer, sortingLayerOrder};
}

void CameraTargetDelegate::OnDestroy() {
  // A texture given to the camera since then is left alone.
  if (targetCamera && targetCamera->targetTexture == targetTexture_) targetCamera->targetTexture = nullptr;
  targetTexture_.reset();
}

std::shared_ptr<Material> CameraTargetDelegate::GetMaterial() const {
  return meshRenderer_ ? meshRenderer_->material : nullptr;
}

}  // namespace tavik
