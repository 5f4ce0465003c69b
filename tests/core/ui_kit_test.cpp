/*
 * Tests the smaller parts of the interface: canvas scaling, a background that fills the canvas,
 * the inverted mask's material and the booster slot. The layout tests compare sizes with
 * hand-worked numbers for a reference of 720 by 1280. The slot tests change its count, selection
 * or lock and look at which parts are visible, since these states exclude one another.
 */
#include "core/core_test.h"
#include "core/ui/background_fit_camera.h"
#include "core/ui/flexible_ui_component.h"
#include "core/ui/invert_mask_image.h"
#include "core/ui/ui_utility.h"
#include "scenes/kit/kit.h"

namespace tavik {
namespace {

using testing::FloatNear;

class UiKit : public CoreTest {
 protected:
  // Makes a canvas of its own for the given match: 0 follows the width, 1 the height, and values
  // between them mix the two.
  CanvasScaler& AddScaler(float match) {
    auto& scaler = NewNode("canvas").Add<CanvasScaler>();
    scaler.matchWidthOrHeight = match;
    return scaler;
  }
};

TEST_F(UiKit, TheCanvasScaleFollowsTheWidthTheHeightOrTheirGeometricMean) {
  const Vec2 screen{1440, 1920};  // twice the reference width, one and a half times its height
  EXPECT_FLOAT_EQ(UIUtility::GetCanvasScale(AddScaler(0), screen), 2);
  EXPECT_FLOAT_EQ(UIUtility::GetCanvasScale(AddScaler(1), screen), 1.5f);
  // The ratios are 2 and 1.5, and the root of their product is the root of 3. An ordinary average
  // would give 1.75.
  EXPECT_FLOAT_EQ(UIUtility::GetCanvasScale(AddScaler(0.5f), screen), std::sqrt(3.0f));

  const Vec2 size = UIUtility::GetCanvasSize(AddScaler(0), screen);
  // The canvas is the screen divided by the scale: 1440 / 2 and 1920 / 2.
  EXPECT_FLOAT_EQ(size.x, 720);
  EXPECT_FLOAT_EQ(size.y, 960);
  EXPECT_FLOAT_EQ(UIUtility::GetCanvasScale(AddScaler(0.5f)), 1);  // the simulated window is the reference
}

TEST_F(UiKit, ABackgroundGrowsUntilItCoversTheCanvas) {
  struct Case {
    Vec2 picture;
    Vec2 fitted;
  };
  // Both sides grow by the larger of the two ratios plus 0.01. In the last row the width needs 720
  // / 1440 = 0.5 and the height 1280 / 640 = 2, so both are multiplied by 2.01.
  const Case cases[] = {
      {{360, 640}, {720 + 3.6f, 1280 + 6.4f}},  // the canvas's shape: 0.01 of the old size more
      {{400, 400}, {1280 + 4, 1280 + 4}},       // square: the height decides
      {{1440, 640}, {2880 + 14.4f, 1280 + 6.4f}},
  };
  for (const Case& each : cases) {
    Node& node = NewNode("background");
    node.SetSize(each.picture);
    auto& fit = node.Add<BackgroundFitCamera>();
    fit.canvasScaler = AddScaler(0.5f);
    // The fitting happens during a frame, after the scaler has been assigned.
    RunFrames(1);
    EXPECT_THAT(node.Size().x, FloatNear(each.fitted.x, 0.01f));
    EXPECT_THAT(node.Size().y, FloatNear(each.fitted.y, 0.01f));
  }
}

TEST_F(UiKit, AnInvertedMaskImageDrawsOutsideItsMaskWithAMaterialOfItsOwnEachTime) {
  auto& image = NewNode("hole").Add<InvertMaskImage>();
  EXPECT_TRUE(image.invertMask);
  image.material = Material::Make({.shader = Shader::Grey});
  const auto first = image.GetModifiedMaterial();
  EXPECT_NE(first, image.material);
  // A second call gives yet another material, so a caller that wants to compare or reuse one has
  // to hold on to it.
  EXPECT_NE(first, image.GetModifiedMaterial());
  EXPECT_EQ(first->shader, Shader::Grey);

  NewNode("placeholder").Add<FlexibleUIComponent>();
  // Nothing is compared here; the component just has to get through a frame.
  RunFrames(1);
}

class BoosterSlot : public UiKit {
 protected:
  BoosterSlot() : slot(Kit::AddBoosterSlot(NewNode("popup"), "Slot", 3, {0, 0})) {}

  // Asks about the whole chain of parents, so a part inside a hidden group counts as hidden. The
  // second form does the same for the node that carries a component.
  bool Shows(const Ref<Node>& node) const { return node->IsActiveInHierarchy(); }
  template <class T>
  bool Shows(const Ref<T>& part) const {
    return part->node().IsActiveInHierarchy();
  }

  Kit::BoosterSlot slot;
  // Refers into slot, so it must be declared after it.
  HeadStartBoosterView& view = slot.view;
};

// A slot with nothing in stock shows the cost, one with stock shows the count, and a selected one
// shows the tick in place of the count.
TEST_F(BoosterSlot, ShowsTheCountTheCostOrTheTick) {
  EXPECT_TRUE(view.IsAvailable());
  EXPECT_TRUE(Shows(view.costObject));
  EXPECT_FALSE(Shows(view.countBgImage));
  EXPECT_FALSE(Shows(view.tickButton));

  view.SetCount(2);
  EXPECT_TRUE(Shows(view.countText));
  EXPECT_EQ(view.countText->GetText(), "2");
  EXPECT_FALSE(Shows(view.costObject));

  view.SetSelected(true);
  EXPECT_TRUE(Shows(view.tickButton));
  EXPECT_FALSE(Shows(view.countBgImage));
  view.SetSelected(false);
  EXPECT_FALSE(Shows(view.tickButton));
  EXPECT_TRUE(Shows(view.countBgImage));

  view.SetCount(0);
  EXPECT_TRUE(Shows(view.costObject));
  EXPECT_FALSE(Shows(view.countBgImage));
  // The count goes back to zero without rewriting the hidden text, so visibility and not the text
  // tells the state.
  EXPECT_EQ(view.countText->GetText(), "2");
}

TEST_F(BoosterSlot, ADisabledSlotIsGreyAndShowsOnlyItsLock) {
  view.SetCount(4);
  // An image placed below the icon, to show that greying reaches the icon's children as well.
  Image& sparkle = Kit::AddImage(view.iconImage->node(), "Sparkle", "ui/glow");
  view.Disable(Kit::DisabledMaterial());

  EXPECT_FALSE(view.IsAvailable());
  EXPECT_EQ(view.iconImage->material, Kit::DisabledMaterial());
  EXPECT_EQ(sparkle.material, Kit::DisabledMaterial());
  for (bool shown :
       {Shows(view.countBgImage), Shows(view.countText), Shows(view.tickButton), Shows(view.costObject)}) {
    EXPECT_FALSE(shown);
  }
  EXPECT_TRUE(Shows(view.lockObject));
}

}  // namespace
}  // namespace tavik
