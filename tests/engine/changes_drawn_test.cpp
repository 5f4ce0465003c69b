// Drawing only what changed, against drawing every frame whole: each frame is drawn both ways by one
// renderer, and the window shows the same pixels.

#include "engine/drawing_fixture.h"
#include "engine/ui/raw_image.h"

namespace tavik {
namespace {

class ChangesDrawnTest : public DrawingTest {
 protected:
  /// Runs a frame and draws it both ways, expecting the same picture. Answers what the first way drew.
  std::optional<PixelRect> DrawBothWays() {
    RunFrames(1);
    renderer.SetRedraw(Renderer::Redraw::Changes);
    const std::optional<PixelRect> drawn = renderer.Draw();
    picture = renderer.Shown();
    renderer.SetRedraw(Renderer::Redraw::Whole);
    renderer.Draw();
    EXPECT_TRUE(picture.pixels == renderer.Shown().pixels) << "the pictures differ";
    return drawn;
  }

  static constexpr PixelRect kWholeWindow{0, 0, 400, 640};
};

TEST_F(ChangesDrawnTest, AStillFrameIsNotDrawnAndAMoveDrawsAroundWhereItWasAndIs) {
  AddSprite(NewSprite(kBlue), {-200, 300, 0});
  SpriteRenderer& moving = AddSprite(NewSprite(kRed));
  EXPECT_EQ(DrawBothWays(), kWholeWindow);
  EXPECT_EQ(DrawBothWays(), std::nullopt);

  moving.node().SetPosition({60, 0, 0});
  const std::optional<PixelRect> drawn = DrawBothWays();
  ASSERT_TRUE(drawn);
  EXPECT_LT(drawn->width * drawn->height, kWholeWindow.width * kWholeWindow.height / 4);
  EXPECT_THAT(At(100, 0), Shows(kRed));
  EXPECT_THAT(At(-40, 0), Shows(kBlack));
  EXPECT_THAT(At(-200, 300), Shows(kBlue));
  EXPECT_EQ(DrawBothWays(), std::nullopt);
}

// The same vertices, state and texture, whose pixels changed.
TEST_F(ChangesDrawnTest, ATextureEditedInPlaceIsDrawnAgain) {
  AddSprite(NewSprite(kRed));
  DrawBothWays();
  EXPECT_EQ(DrawBothWays(), std::nullopt);

  Picture& page = textures.back().Edit({70, 10, 50, 50});
  std::ranges::fill(page.pixels, Pixel{0, 255, 0, 255});
  EXPECT_TRUE(DrawBothWays());
  EXPECT_THAT(At(25, 25), Shows(kGreen));
  EXPECT_THAT(At(-25, 25), Shows(kRed));
}

// A camera's texture is drawn into again when what it sees changes, and shown again where it is shown.
TEST_F(ChangesDrawnTest, ARenderTextureFollowsWhatItsCameraSees) {
  camera.targetTexture = std::make_shared<RenderTexture>(360, 640);
  SpriteRenderer& seen = AddSprite(NewSprite(kRed));
  Canvas& front = NewNode().Add<Canvas>();
  front.SetCamera(NewNode().Add<Camera>());
  front.node().Add<RawImage>().texture = camera.targetTexture;
  DrawBothWays();
  EXPECT_EQ(DrawBothWays(), std::nullopt);

  seen.node().SetPosition({0, 200, 0});
  EXPECT_TRUE(DrawBothWays());
  EXPECT_THAT(At(0, 200), Shows(kRed));
  EXPECT_THAT(At(0, 0), Shows(kBlack));
  EXPECT_EQ(DrawBothWays(), std::nullopt);
}

TEST_F(ChangesDrawnTest, AWindowThatLostItsPictureIsDrawnWhole) {
  AddSprite(NewSprite(kRed));
  DrawBothWays();
  EXPECT_EQ(DrawBothWays(), std::nullopt);
  window.LosePicture();
  EXPECT_EQ(DrawBothWays(), kWholeWindow);
}

}  // namespace
}  // namespace tavik
