#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/ui/raw_image.h"

namespace tavik {

/// What happens to the scene behind the popups.
class PopupBackgroundEffect : public Component {
 public:
  Ref<RawImage> image;
  float enabledDuration = 0.25f;
  float disabledDuration = 0.25f;

  virtual void SetActive(bool flag) = 0;
  virtual void SetActiveImmediately(bool flag) = 0;
  virtual bool IsActive() const { return image->node().IsActive(); }
};

class PopupDarkEffect : public PopupBackgroundEffect {
 public:
  Color enabledColor{0, 0, 0, 0.647f};
  Color disabledColor = kClear;

  void SetActive(bool flag) override;
  void SetActiveImmediately(bool flag) override;

 private:
  bool dark_ = false;
};

/// Shows the scene through a quarter-size texture that is blurred in two passes. It switches at once.
class PopupBlurEffect : public PopupBackgroundEffect {
 public:
  std::shared_ptr<Material> material = std::make_shared<Material>(MaterialProperties{.shader = Shader::Blur});
  std::shared_ptr<RenderTexture> sourceBlurTexture;
  std::shared_ptr<RenderTexture> horBlurTexture;
  std::shared_ptr<RenderTexture> targetBlurTexture;

  /// The main camera when not set.
  Ref<Camera> camera;

  void OnCreate() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void SetActive(bool flag) override;
  void SetActiveImmediately(bool flag) override { SetActive(flag); }
};

}  // namespace tavik
