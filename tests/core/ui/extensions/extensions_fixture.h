#pragma once

#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world_fixture.h"
#include "support/engine_test.h"

namespace tavik::Brisolt::UIExtensions {

/// A canvas that shows the screen one to one, with (0, 0) in its middle, on the simulated device, which can
/// also draw it.
class ExtensionsTest : public EngineTest {
 protected:
  static constexpr Color kRed{1, 0, 0, 1};
  static constexpr Color kBlue{0, 0, 1, 1};

  ExtensionsTest() {
    camera.isMain = true;
    camera.halfHeight = kScreenSize.y / 2;
    camera.background = kBlack;
    canvas.SetCamera(camera);
  }

  Node& NewRect(std::string name, Vec2 size, Vec2 position = Vec2(0), Node* parent = nullptr) {
    Node& node = (parent ? *parent : canvas.node()).AddChild(std::move(name));
    node.SetSize(size);
    node.SetAnchoredPosition(position);
    return node;
  }

  Text& NewLabel(std::string text, Vec2 size, Vec2 position = Vec2(0), Node* parent = nullptr) {
    return NewRect("label", size, position, parent).Add<Text>(std::move(text));
  }

  /// The window pixel of a canvas point.
  static Vec2 PixelOf(Vec2 point) { return {point.x + kScreenSize.x / 2, kScreenSize.y / 2 - point.y}; }

  void TapAt(Vec2 point) { Tap(PixelOf(point)); }

  Picture Capture() {
    RunFrames(1);
    return renderer.Capture();
  }

  static Color ColorAt(const Picture& picture, Vec2 point) {
    const glm::ivec2 at = Screen::ToWindow(point + kScreenSize / 2.0f, picture.size);
    const Pixel pixel = picture.At(at.x, at.y);
    return Color(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0f;
  }

  Camera& camera = NewNode("camera").Add<Camera>();
  Canvas& canvas = NewNode("canvas").Add<Canvas>();
  Renderer renderer{platform.window};
};

}  // namespace tavik::Brisolt::UIExtensions
