#pragma once

#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"

namespace tavik {

/// Shows what one camera sees on a quad that fills another camera's view. A scene may put it on a quad.
class CameraTargetDelegate : public Component {
 public:
  Ref<Camera> targetCamera;  // whose picture is shown
  Ref<Camera> renderCamera;  // whose view the quad fills
  int sortingLayer = 0;
  int sortingLayerOrder = 0;

  void OnCreate() override;
  void OnDestroy() override;

  std::shared_ptr<Material> GetMaterial() const;
  std::shared_ptr<RenderTexture> GetTexture() const { return targetTexture_; }

 private:
  std::shared_ptr<RenderTexture> targetTexture_;
  Ref<MeshRenderer> meshRenderer_;
};

/// A room's own component, with nothing to do.
class RoomDialog : public Component {};

}  // namespace tavik
