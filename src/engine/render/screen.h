#pragma once

#include "engine/base/math.h"
#include "platform/picture.h"

namespace tavik {

/// How the screen of `kScreenSize` lies in a window: as large as fits, and in the middle.
class Screen {
 public:
  static PixelRect Viewport(PixelSize window);

  /// Between window pixels, from the top left, and screen points, from the bottom left.
  static Vec2 FromWindow(Vec2 pixel, PixelSize window);
  static Vec2 ToWindow(Vec2 screenPoint, PixelSize window);
};

}  // namespace tavik
