#pragma once

#include <vector>

#include "decor/rooms/room_template.h"
#include "engine/render/camera.h"

namespace tavik {

/// Fits the home's cameras to the screen: wide screens see less than the tallest view.
class CameraSetup : public Component {
 public:
  RoomFitScreen values;
  std::vector<Ref<Camera>> cameras;

  void Execute() { Execute(values); }
  void Execute(const RoomFitScreen& fit);

  /// The half height that a camera of this aspect (width over height) gets.
  static float OrthoSizeFor(const RoomFitScreen& fit, float aspect);
};

}  // namespace tavik
