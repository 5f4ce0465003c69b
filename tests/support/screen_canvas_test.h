#pragma once

#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace tavik {

/// A canvas that shows the screen one to one, with (0, 0) in its middle, on the simulated device, which can
/// also draw it.
class ScreenCanvasTest : public EngineTest {
 protected:
  explicit ScreenCanvasTest(Color background) {
    camera.isMain = true;
    camera.halfHeight = kScreenSize.y / 2;
    camera.background = background;
    canvas.SetCamera(camera);
  }

  /// The colour of a drawn picture at a canvas point.
  static Color ColorAt(const Picture& picture, Vec2 point) {
    const glm::ivec2 at = Screen::ToWindow(point + kScreenSize / 2.0f, picture.size);
    const Pixel pixel = picture.At(at.x, at.y);
    return Color(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0f;
  }

  Camera& camera = NewNode("camera").Add<Camera>();
  Canvas& canvas = NewNode("canvas").Add<Canvas>();
  Renderer renderer{platform.window};
};

}  // namespace tavik
