/*
 * Sets up a camera, a canvas and a renderer over an offscreen window, with helpers that make
 * coloured sprites and images and read back pixels. A test builds its scene, calls Draw to run a
 * frame and capture it, and then compares At with Shows. At reads the last captured picture, so a
 * change to the scene is not seen until the next Draw.
 */
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/world_fixture.h"
#include "platform/desktop/offscreen_window.h"

namespace tavik {

/// Draws for real, into a window that is smaller and wider than the screen. A unit of the world and of the
/// canvas is one of the screen, counted from its middle.
class DrawingTest : public WorldTest {
 protected:
  static constexpr Color kRed{1, 0, 0, 1};
  static constexpr Color kGreen{0, 1, 0, 1};
  static constexpr Color kBlue{0, 0, 1, 1};

  DrawingTest() {
    camera.isMain = true;
    camera.background = kBlack;
    camera.halfHeight = kScreenSize.y / 2;
    canvas.SetCamera(camera);
  }

  /// A sprite of 100 x 100 with a colour in each quarter: top left, top right, bottom left, bottom right.
  Sprite* Quartered(std::array<Color, 4> quarters) {
    constexpr int kSide = 100;
    // The area stands away from the page's corner, so wrong texture coordinates would show the
    // empty margin.
    constexpr PixelRect kArea{20, 10, kSide, kSide};
    Picture page({160, 160});
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // Integer division picks the quarter: y = 70 and x = 20 give 1 * 2 + 0 = 2, the bottom
        // left. Rows count downwards here.
        const glm::u8vec4 bytes = quarters[y * 2 / kSide * 2 + x * 2 / kSide] * 255.0f;
        page.At(kArea.x + x, kArea.y + y) = {bytes.r, bytes.g, bytes.b, bytes.a};
      }
    }
    PictureTexture& texture = textures.emplace_back(Premultiplied(page));
    return &sprites.emplace_back(Sprite{.texture = &texture, .uv = texture.UvOf(kArea), .size = Vec2(kSide)});
  }

  Sprite* NewSprite(Color color) { return Quartered({color, color, color, color}); }

  template <class Renderer = SpriteRenderer>
  Renderer& AddSprite(const Sprite* sprite, Vec3 position = Vec3(0)) {
    Node& node = NewNode();
    node.SetPosition(position);
    return node.Add<Renderer>(sprite, 1.0f);
  }

  static Image& AddImage(Node& parent, Color color, Vec2 size, Vec2 position = Vec2(0)) {
    Node& node = parent.AddChild("image");
    node.SetSize(size);
    node.SetAnchoredPosition(position);
    Image& image = node.Add<Image>();
    image.color = color;
    return image;
  }

  void Draw() {
    RunFrames(1);
    picture = renderer.Capture();
  }

  Color At(float x, float y) const {
    // The point is counted from the middle with y upwards, so half the screen is added before the
    // change to window pixels.
    const glm::ivec2 at = Screen::ToWindow(Vec2(x, y) + kScreenSize / 2.0f, picture.size);
    const Pixel pixel = picture.At(at.x, at.y);
    return Color(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0f;
  }

  static auto Shows(Color color) {
    // The tolerance is about five steps of 255, which leaves room for rounding and blending. Alpha
    // is not compared.
    const auto near = [](float value) { return testing::FloatNear(value, 0.02f); };
    return testing::ResultOf(
        [](Color seen) {
          return std::array{seen.r, seen.g, seen.b};
        },
        testing::ElementsAre(near(color.r), near(color.g), near(color.b)));
  }

  // Must stay above the renderer, which is built from it.
  OffscreenWindow window{{400, 640}};
  Renderer renderer{window};
  Camera& camera = NewNode("camera").Add<Camera>();
  Canvas& canvas = NewNode("canvas").Add<Canvas>();
  // Sprites point at these textures, and drawables at the sprites below. A deque keeps its
  // elements in place as more are added at the end, where a vector would leave those pointers
  // dangling.
  std::deque<PictureTexture> textures;
  std::deque<Sprite> sprites;
  Picture picture;
};

}  // namespace tavik
