// The celebration of a finished room: its banner and its closing glow.

#include "decor/celebration/post_decor_complete_effect.h"
#include "scenes/home/home_story_builders.h"
#include "scenes/kit/kit.h"

namespace tavik {

PostDecorCompleteEffect& BuildCelebration(Node& canvas) {
  Node& root = canvas.AddChild("Celebration");
  root.Stretch();
  auto& effect = root.Add<PostDecorCompleteEffect>();

  Node& banner = Kit::AddBox(root, "Banner", {0, 330}, {720, 400});
  Node& text = Kit::AddBox(banner, "Text", {}, {720, 400});
  effect.bannerGroup = text.Add<CanvasGroup>();
  Image& rays = Kit::AddImage(text, "Rays", "ui/rays", {0, 10}, {560, 560});
  rays.raycastTarget = false;
  rays.color.a = 0.7f;
  Kit::AddImage(text, "Star", "ui/star", {0, 110}, {150, 150}).preserveAspect = true;
  Kit::AddRibbon(text, "Room complete!", {0, -20}, 560);
  Kit::AddHeading(text, "WellDone", "Well done!", {0, -120}, {500, 70}, 52, Kit::Tone::Orange);
  effect.textEffect = text;
  banner.SetActive(false);

  Image& glow = Kit::AddImage(root, "Glow", "ui/glow", {0, 0}, {900, 1400});
  glow.raycastTarget = false;
  glow.color.a = 0.45f;
  effect.brightEffect = glow.node();
  glow.node().SetActive(false);
  return effect;
}

}  // namespace tavik
