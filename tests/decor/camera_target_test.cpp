// A camera's picture shown on a quad that fills another camera's view.

#include "decor/home/camera_target_delegate.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

using CameraTarget = EngineTest;

TEST_F(CameraTarget, FillsTheViewWithTheOtherCamerasPictureAndGivesItBackWhenGone) {
  Camera& shown = NewNode("Shown").Add<Camera>();
  Camera& view = NewNode("View").Add<Camera>();
  view.halfHeight = 5;
  view.node().SetPosition({3, 4, -10});

  Node& quad = NewNode("Quad");
  quad.SetActive(false);  // created once its references are wired, as a scene's are
  // Only the depth of 2 survives: x and y are taken from the view camera, so the quad stays
  // centred in its picture.
  quad.SetPosition({0, 0, 2});
  const auto material = std::make_shared<Material>();
  quad.Add<MeshRenderer>().material = material;
  auto& delegate = quad.Add<CameraTargetDelegate>();
  delegate.targetCamera = shown;
  delegate.renderCamera = view;
  delegate.sortingLayerOrder = 7;
  quad.SetActive(true);

  ASSERT_TRUE(delegate.GetTexture());
  EXPECT_EQ(shown.targetTexture, delegate.GetTexture());
  EXPECT_EQ(delegate.GetMaterial(), material);  // the quad's own
  const MeshRenderer& renderer = *quad.Get<MeshRenderer>();
  EXPECT_EQ(renderer.texture, delegate.GetTexture());
  EXPECT_EQ(renderer.sorting.order, 7);
  const float aspect = kScreenSize.x / kScreenSize.y;
  // A half height of 5 makes the view 10 units high, and the width follows from the screen's
  // aspect.
  EXPECT_FLOAT_EQ(quad.LocalScale().x, 10 * aspect);
  EXPECT_FLOAT_EQ(quad.LocalScale().y, 10);
  EXPECT_EQ(quad.Position(), Vec3(3, 4, 2));

  quad.Destroy();
  // The texture is looked for one frame after Destroy, and the shown camera must no longer point
  // at it.
  RunFrames(1);
  EXPECT_EQ(shown.targetTexture, nullptr);
}

// The test adds no MeshRenderer itself, yet one is there to compare with once the delegate is
// added. Missing cameras must leave the texture null without stopping the delegate from answering
// for its material.
TEST_F(CameraTarget, WithoutItsCamerasMakesNoTextureAndStillNamesItsMaterial) {
  Node& quad = NewNode("Quad");
  auto& delegate = quad.Add<CameraTargetDelegate>();
  RunFrames(1);
  EXPECT_EQ(delegate.GetTexture(), nullptr);
  EXPECT_EQ(delegate.GetMaterial(), quad.Get<MeshRenderer>()->material);
}

}  // namespace
}  // namespace tavik
