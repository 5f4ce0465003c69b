#pragma once

#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace tavik {

/// The root of a piece of UI. With a camera, its node is given the size of the screen and is placed and
/// scaled to fill that camera's view. Without one it only gives the nodes below it a sorting of their own.
class Canvas : public Component {
 public:
  Sorting sorting;

  /// How many pixels of a sprite make one unit of the canvas, for graphics that size themselves by it.
  float referencePixelsPerUnit = 100;

  void SetCamera(Camera& camera);

  /// Its own camera, else that of the canvas above it, else the main camera.
  Camera* GetCamera() const;

  /// Follows the camera's moves. It is done in each frame, and again before drawing.
  void FitToCamera();

  void OnEnable() override { FitToCamera(); }
  void LateUpdate() override { FitToCamera(); }

 private:
  Ref<Camera> camera_;
};

}  // namespace tavik
