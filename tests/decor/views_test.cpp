/*
 * Checks the arithmetic and the visible state of the decor views on small nodes built by hand. The
 * first two tests pass plain numbers to free or static functions. The others attach a component,
 * wire up its fields, call it and read back positions, texts, textures or active flags. Where an
 * animation or a destroyed node is involved, time or a frame has to pass before the result is
 * read.
 */
#include "decor/decor_fixture.h"
#include "decor/effects/design_item_effect.h"
#include "decor/home/camera_target_delegate.h"
#include "decor/hud/ui_edge_snap_position.h"
#include "decor/views/variant_element_ui_view.h"
#include "decor/views/variant_selecting_ui_view.h"

namespace tavik {
namespace {

using Views = DecorTest;

TEST(VariantCells, FitThumbnailsInsideTheirButton) {
  // Both results fit a box of 85 by 68, which is 0.85 of the button each way. A square is held by
  // the height; a picture twice as wide as high is held by the width, 85, and so is 42.5 high.
  EXPECT_EQ(VariantElementUIView::FitThumbnail({100, 80}, 1), Vec2(68, 68));
  EXPECT_EQ(VariantElementUIView::FitThumbnail({100, 80}, 2), Vec2(85, 42.5f));
}

TEST(ItemEffects, ScaleTheBurstAndTheSquashWithThePartsSize) {
  const float share = ParticleShare({30, 20});
  EXPECT_FLOAT_EQ(share, 0.4f);
  // The share picks a value between 15 and 35: 15 + 20 * 0.4 = 23.
  EXPECT_EQ(static_cast<int>(15 + (35 - 15) * share), 23);
  EXPECT_EQ(SquashShare({2, 3}), 0);
  EXPECT_EQ(SquashShare({100, 100}), 1);
}

TEST_F(Views, CellsShowAPriceOnlyForPaidKinds) {
  Node& cell = NewNode("Cell");
  auto& view = cell.Add<VariantElementUIView>();
  view.button = cell.Add<Button>();
  cell.SetSize({100, 80});
  view.image = cell.AddChild("Thumbnail").Add<Image>();
  view.currencyImage = cell.AddChild("Currency").Add<Image>();
  view.costText = cell.AddChild("Cost").Add<Text>();

  struct Case {
    std::optional<Currency> price;
    bool picture;
    bool number;
  };
  for (const Case& c :
       {Case{Currency{CurrencyType::Ads, 1}, true, false},
        Case{Currency{CurrencyType::Coin, 300}, true, true},
        Case{Currency{CurrencyType::Star, 30}, false, false},
        Case{Currency{CurrencyType::None, 30}, false, false}, Case{std::nullopt, false, false}}) {
    // One cell serves all the cases, so Setup must also hide what the case before it showed, as
    // the star price does after the coin price.
    view.Setup(Sprites::Get("ui/star"), c.price);
    EXPECT_EQ(view.currencyImage->node().IsActive(), c.picture);
    EXPECT_EQ(view.costText->node().IsActive(), c.number);
  }
  // The cases after the coin price hid the number but left its text alone.
  EXPECT_EQ(view.costText->GetText(), "300");
}

TEST_F(Views, EdgeSnapsHideAlongTheirOffsetOnly) {
  Node& node = NewNode("Panel");
  node.SetSize({200, 50});
  node.SetAnchoredPosition({30, -40});
  UIEdgeSnapPosition snap(node, {0, 1.2f});
  EXPECT_FLOAT_EQ(snap.HidePosition().x, 30);
  // 60 is 1.2 times the height of 50, not that distance added to -40. The offset of 0 leaves x
  // where it was.
  EXPECT_FLOAT_EQ(snap.HidePosition().y, 60);
  snap.Hide(0.25f, 0, true);
  Wait(0.3);
  EXPECT_FLOAT_EQ(node.AnchoredPosition().y, 60);
  // Back in place at once: no time passes before the check.
  snap.SetPositionVisibility(true);
  EXPECT_EQ(node.AnchoredPosition(), Vec2(30, -40));
}

TEST_F(Views, ThePickerStaysInsideTheCanvas) {
  Node& node = NewNode("Picker");
  node.SetSize({600, 300});
  auto& picker = node.Add<VariantSelectingUIView>();
  RunFrames(1);
  DesignItemData data;
  picker.Setup(data, {}, {}, {-100, 0, 0}, true);
  picker.Show();
  // The canvas edge at -360, half the picker's width and a gap of 5 give -55; centred any further
  // left, the picker would come closer to the edge or cross it.
  EXPECT_FLOAT_EQ(node.LocalPosition().x, -360 + 300 + 5);
}

TEST_F(Views, ACameraTargetFillsTheOtherCamerasView) {
  Camera& shown = NewNode("Shown").Add<Camera>();
  Camera& viewer = NewNode("Viewer").Add<Camera>();
  viewer.halfHeight = 35;
  viewer.node().SetPosition({3, 4, 0});
  Node& quad = NewNode("Quad");
  // Kept inactive while the component is added and given its cameras, so that both are set when
  // the quad is activated.
  quad.SetActive(false);
  auto& target = quad.Add<CameraTargetDelegate>();
  target.targetCamera = shown;
  target.renderCamera = viewer;
  quad.SetActive(true);

  EXPECT_EQ(shown.targetTexture, target.GetTexture());
  // Twice the viewer's half height of 35; the width follows from the 720 by 1280 screen.
  EXPECT_FLOAT_EQ(quad.LocalScale().y, 70);
  EXPECT_FLOAT_EQ(quad.LocalScale().x, 70 * 720.0f / 1280);
  EXPECT_FLOAT_EQ(quad.Position().x, 3);
  quad.Destroy();
  RunFrames(1);
  // The shown camera must not keep the texture once the quad that displayed it is gone.
  EXPECT_EQ(shown.targetTexture, nullptr);
}

}  // namespace
}  // namespace tavik
