/*
 * Drives the toggle, label button and scroll clamp by simulated taps and drags on a canvas centred
 * on the origin. Components are built in code, some on a node switched off until its fields are
 * set, and the tests then read the state, sprite or scroll position that follows from the input.
 */
#include "core/ui/extensions/extensions_fixture.h"
#include "core/ui/extensions/label_button.h"
#include "core/ui/extensions/scroll_clamp_control.h"
#include "core/ui/extensions/toggle_button.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"

namespace tavik::Brisolt::UIExtensions {
namespace {

using Controls = ExtensionsTest;

TEST_F(Controls, AToggleTurnsOverOnAClickAndTellsOfItButNotOfASetState) {
  Node& node = NewRect("sound", {120, 64});
  Image& image = node.Add<Image>();
  ToggleButton& toggle = node.Add<ToggleButton>();
  toggle.SpriteOn = Sprites::Get("ui/switch_on");
  toggle.SpriteOff = Sprites::Get("ui/switch_off");
  int changes = 0;
  toggle.onChanged.Connect([&] { ++changes; });

  // SetState changes the sprite without telling onChanged, while a tap does both. The two taps
  // below therefore account for both changes counted.
  toggle.SetState(true);
  EXPECT_EQ(image.sprite, toggle.SpriteOn);
  EXPECT_EQ(changes, 0);

  TapAt(Vec2(0));
  EXPECT_FALSE(toggle.IsOn);
  EXPECT_EQ(image.sprite, toggle.SpriteOff);
  TapAt(Vec2(0));
  EXPECT_TRUE(toggle.IsOn);
  EXPECT_EQ(changes, 2);

  toggle.IsOn = false;  // Only the state.
  EXPECT_EQ(image.sprite, toggle.SpriteOn);
}

TEST_F(Controls, AToggleMayTakeItsClicksOnAnotherNode) {
  Node& node = NewRect("music", {120, 64});
  // The node stays off during the set-up, so the toggle first becomes active with _selectTransform
  // already in place.
  node.SetActive(false);
  ToggleButton& toggle = node.Add<ToggleButton>();
  Node& row = NewRect("row", {400, 80}, {0, 200});
  toggle._selectTransform = row;
  node.SetActive(true);

  TapAt(Vec2(0));
  EXPECT_FALSE(toggle.IsOn);
  // The row spans x from -200 to 200 and y from 160 to 240, so this point is on it and well
  // outside the toggle's own 120 by 64 rectangle.
  TapAt({150, 200});
  EXPECT_TRUE(toggle.IsOn);
}

TEST_F(Controls, ALabelButtonFindsItsButtonAndItsFirstLabel) {
  Node& node = NewRect("ok", {200, 80});
  node.SetActive(false);
  Button& button = node.Add<Button>();
  // The first label lies one level deeper than the second but under an earlier child. Finding it
  // shows a search by depth; a search level by level would give "second".
  Node& inner = NewRect("inner", {200, 80}, Vec2(0), &node);
  Text& first = NewLabel("OK", {200, 80}, Vec2(0), &inner);
  NewLabel("second", {200, 80}, Vec2(0), &node);
  LabelButton& labelButton = node.Add<LabelButton>();
  node.SetActive(true);

  EXPECT_EQ(labelButton.Button.Get(), &button);
  EXPECT_EQ(labelButton.Label.Get(), &first);
}

TEST_F(Controls, AClampedScrollStopsFourPerCentPastEitherEnd) {
  Node& viewport = NewRect("list", {400, 400});
  viewport.Add<Image>().raycastTarget = true;
  // The content is 800 units taller than its viewport, so four per cent of the scroll range is 32
  // units.
  Node& content = NewRect("content", {400, 1200}, Vec2(0), &viewport);
  ScrollView& scroll = viewport.Add<ScrollView>();
  scroll.content = content;
  scroll.ends = ScrollView::Ends::Elastic;
  scroll.SetNormalizedPosition({0, 1});
  viewport.Add<ScrollClampControl>();

  float highest = 1;
  // The position is read afresh instead of taken from the argument, so the largest value noted is
  // the one the view really has at that moment. Starting from 1 leaves just the overshoot to be
  // noted.
  scroll.onValueChanged.Connect([&](Vec2) { highest = std::max(highest, scroll.NormalizedPosition().y); });
  // Pulls the content down by 350 units from its top end, far more than the 32 allowed.
  Drag(PixelOf({0, 100}), PixelOf({0, -250}), 0.2);
  EXPECT_NEAR(highest, ScrollClampControl::kHighest, 1e-4f);
  // After the release the elastic view springs back to its end.
  Wait(1);
  EXPECT_NEAR(scroll.NormalizedPosition().y, 1, 1e-3f);

  scroll.SetNormalizedPosition({0, 0});
  float lowest = 0;
  scroll.onValueChanged.Connect([&](Vec2) { lowest = std::min(lowest, scroll.NormalizedPosition().y); });
  Drag(PixelOf({0, -100}), PixelOf({0, 250}), 0.2);
  EXPECT_NEAR(lowest, ScrollClampControl::kLowest, 1e-4f);
}

}  // namespace
}  // namespace tavik::Brisolt::UIExtensions
