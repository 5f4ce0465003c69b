/*
 * Gives the extension tests a canvas on a black screen, with helpers that add rectangles and
 * labels, tap and take pictures. Positions are canvas points with the origin in the middle and y
 * upwards; they are turned into window pixels where input needs them.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world_fixture.h"
#include "support/screen_canvas_test.h"

namespace tavik::Brisolt::UIExtensions {

/// The extensions on a black screen of their own.
class ExtensionsTest : public ScreenCanvasTest {
 protected:
  static constexpr Color kRed{1, 0, 0, 1};
  static constexpr Color kBlue{0, 0, 1, 1};

  ExtensionsTest() : ScreenCanvasTest(kBlack) {}

  // Adds the node under the canvas when no parent is given. The tree owns it, and the reference is
  // good until the node is destroyed.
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
    // One frame is run first, so that changes made just before are in the picture.
    RunFrames(1);
    return renderer.Capture();
  }
};

}  // namespace tavik::Brisolt::UIExtensions
