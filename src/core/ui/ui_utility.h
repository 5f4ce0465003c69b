#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tavik {

/// How a canvas is meant to be measured: its size in its own units on a screen of the reference size, and
/// how far the screen's width (0) or height (1) decides its scale on any other.
class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{720, 1280};
  float matchWidthOrHeight = 0.5f;
};

/// The size of a canvas in its own units, for a screen of a given size in pixels.
struct UIUtility {
  /// The window's size when none is given.
  static float GetCanvasScale(const CanvasScaler& canvasScaler);
  static float GetCanvasScale(const CanvasScaler& canvasScaler, Vec2 screen);

  static Vec2 GetCanvasSize(const CanvasScaler& canvasScaler);
  static Vec2 GetCanvasSize(const CanvasScaler& canvasScaler, Vec2 screen);

  /// The window's size in pixels.
  static Vec2 ScreenSize();
};

}  // namespace tavik
