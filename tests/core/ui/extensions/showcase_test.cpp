// Every drawn extension on one screen. With TAVIK_TEST_PICTURES naming a folder, the picture is kept there.

#include <cstdlib>

#include <gmock/gmock.h>

#include "core/ui/extensions/cash_text.h"
#include "core/ui/extensions/circle_image.h"
#include "core/ui/extensions/curved_text.h"
#include "core/ui/extensions/extensions_fixture.h"
#include "core/ui/extensions/gradient.h"
#include "core/ui/extensions/high_light_mask.h"
#include "core/ui/extensions/label_button.h"
#include "core/ui/extensions/suffix_text.h"
#include "core/ui/extensions/text_vertical_gradient_color.h"
#include "core/ui/extensions/toggle_button.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"

namespace tavik::Brisolt::UIExtensions {
namespace {

// Lays out the extensions together and checks a few pixels of the result. The rest of the picture
// is meant for the eye, which is why it can be kept as a file.
class Showcase : public ExtensionsTest {
 protected:
  // Makes an outlined heading. The outline is a tenth of the font size, so 5.6 at the default of
  // 56, and keeps its proportion at other sizes.
  Text& Title(std::string text, Vec2 at, float size = 56) {
    Text& label = NewLabel(std::move(text), {680, 90}, at);
    label.fontSize = size;
    label.outlineWidth = size / 10;
    label.outlineColor = Color(0.25f, 0.12f, 0.05f, 1);
    return label;
  }

  // Does nothing unless the environment variable is set, so ordinary runs write no files.
  void Keep(const Picture& picture, const char* name) const {
    if (const char* folder = std::getenv("TAVIK_TEST_PICTURES")) {
      SavePng(picture, std::filesystem::path(folder) / name);
    }
  }
};

TEST_F(Showcase, EveryDrawnExtensionShowsOnOneScreen) {
  camera.background = Color(0.23f, 0.45f, 0.62f, 1);

  Text& curved = Title("Tavik Solitaire", {0, 520}, 64);
  curved.node().Add<CurvedText>().curveForText = {{0, 0, 0}, {0.5f, 0.6f, 0}, {1, 0, 0}};

  Text& twoColour = Title("Two colours", {0, 380});
  twoColour.node().Add<Gradient>();

  Text& threeBands = Title("Three bands", {0, 280});
  auto& bands = threeBands.node().Add<TextVerticalGradientColor>();
  bands.colorTop = Color(1, 0.95f, 0.5f, 1);
  bands.colorCenter = Color(1, 0.55f, 0.1f, 1);
  bands.colorBottom = Color(0.75f, 0.2f, 0.05f, 1);

  Text& coins = Title("", {-170, 170}, 48);
  coins.node().SetSize({300, 70});
  auto& cash = coins.node().Add<CashText>();
  cash.Text = coins;
  // False shows the whole amount at once; a count would still be under way when the picture is
  // taken.
  cash.SetCash(1'234'567, false);

  Text& name = Title("", {170, 170}, 40);
  // The box is narrowed before SuffixText is added, because the label's width is the limit for its
  // text. Title's 680 would leave room for far more.
  name.node().SetSize({300, 70});
  name.node().Add<SuffixText>().SetText("Maximiliane Wolkenstein");

  Node& toggle = NewRect("toggle", {120, 64}, {-200, 40});
  toggle.Add<Image>();
  auto& switcher = toggle.Add<ToggleButton>();
  switcher.SpriteOn = Sprites::Get("ui/switch_on");
  switcher.SpriteOff = Sprites::Get("ui/switch_off");
  switcher.SetState(true);

  Node& play = NewRect("play", {260, 100}, {100, 40});
  play.Add<Image>(Sprites::Get("ui/button_green"));
  play.Add<Button>();
  Text& playLabel = Title("Play", Vec2(0), 48);
  // Title hangs its label on the canvas, so it is moved under the button, and its size and
  // position are set again for the new parent. This happens before LabelButton is added, which
  // looks for a label below its own node.
  playLabel.node().SetParent(&play, false);
  playLabel.node().SetSize({260, 100});
  playLabel.node().SetAnchoredPosition(Vec2(0));
  play.Add<LabelButton>();

  CircleImage& disc = NewRect("disc", {160, 160}, {-200, -150}).Add<CircleImage>();
  disc.SetSprite(Sprites::Get("ui/coin"));
  // More segments than the default make the rim look round at this size.
  disc.segements = 48;
  CircleImage& ring = NewRect("ring", {160, 160}, {0, -150}).Add<CircleImage>();
  ring.fill = false;
  // The rim is at radius 80, so the hole has a radius of 58.
  ring.thickness = 22;
  ring.segements = 48;
  ring.color = Color(1, 0.8f, 0.2f, 1);
  CircleImage& part = NewRect("part", {160, 160}, {200, -150}).Add<CircleImage>();
  part.fillPercent = 0.75f;
  part.segements = 48;
  part.color = Color(0.4f, 0.85f, 0.4f, 1);

  SkeletonAnimation& bird =
      NewNode("bird").Add<SkeletonAnimation>(SkeletonData::Load("skeletons/test_bird"), 1.0f);
  bird.node().SetPosition({0, -520, 0});
  bird.node().SetLocalScale(1.4f);
  bird.SetAnimation(0, "walk", true);

  // Added last, so that it covers the other elements, with a hole that follows the play button.
  HighLightMask& dim = NewRect("dim", kScreenSize).Add<HighLightMask>();
  dim.color = Color(0, 0, 0, 0.45f);
  dim.uiCamera = camera;
  dim.targetRectTransform = play;

  // Gives the mask time to find its target and the skeleton time to move into its walk.
  Wait(0.2);
  const Picture picture = Capture();
  Keep(picture, "ui_extensions.png");

  // The hole leaves the button as bright as it is; the cover darkens the rest.
  const Color inHole = ColorAt(picture, {100, 75});
  // A place where nothing but the background lies under the cover.
  const Color covered = ColorAt(picture, {300, 600});
  EXPECT_GT(inHole.g, 0.5f);
  // A black cover of alpha 0.45 leaves 0.55 of the blue: 0.62 × 0.55 is about 0.34, below the
  // limit of about 0.37.
  EXPECT_LT(covered.b, 0.62f * 0.6f);
  // The second point is 70 from the ring's centre, between its radii 58 and 80; the first is the
  // centre itself.
  EXPECT_NE(ColorAt(picture, {0, -150}), ColorAt(picture, {0, -80}));  // The ring and its hole.
}

}  // namespace
}  // namespace tavik::Brisolt::UIExtensions
