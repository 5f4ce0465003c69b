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
  /// Screen units at the bottom that the HUD keeps. The room is framed above them, its top where it was, so
  /// that nothing of it lies under the bottom buttons or the banner ad.
  float bottomInset = 0;

  void Execute() { Execute(values); }
  void Execute(const RoomFitScreen& fit);

  /// The half height that a camera of this aspect (width over height) gets.
  static float OrthoSizeFor(const RoomFitScreen& fit, float aspect);
  /// The same, grown so that the view without the inset still holds it.
  static float OrthoSizeFor(const RoomFitScreen& fit, float aspect, float bottomInset);
};

}  // namespace tavik
