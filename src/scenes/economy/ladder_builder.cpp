/*
 * Builds the free coins popup, where each of seven steps is earned by watching a video. The steps
 * are tiles in two rows, each with a UIFreeGemAdReward, and PopupFreeGemAds gets the box that
 * holds them. The watch and close buttons only forward to the popup. A particle stream aimed at
 * the coin counter's icon is handed over as well.
 */
#include <fmt/format.h>

#include "economy/effects/collect_particles.h"
#include "economy/ladder/free_gem_ads_utility.h"
#include "economy/ladder/popup_free_gem_ads.h"
#include "economy/reward/video_request.h"
#include "engine/particles/particle_system.h"
#include "scenes/economy/economy_builders.h"
#include "scenes/economy/economy_kit.h"

namespace tavik {
namespace {

constexpr Vec2 kStepSize = {132, 160};

// The step counts from zero and indexes staminaCounts directly, so it must stay within that table;
// names and the visible number use step + 1.
void AddStep(Node& parent, int step, Vec2 at) {
  Node& root = Kit::AddBox(parent, fmt::format("Step{}", step + 1), at, kStepSize);
  auto& tile = root.Add<UIFreeGemAdReward>();
  tile.bgImage = Kit::AddImage(root, "Back", "shop/day", {}, kStepSize).node();
  tile.selectImage = Kit::AddImage(root, "Current", "shop/day_current", {}, kStepSize).node();
  // The last of the seven steps shows a pile instead of a single coin.
  Node& coin = Kit::AddImage(root, "Coin", step == 6 ? "shop/coins_2" : "ui/coin", {0, 18}, {80, 72}).node();
  coin.Get<Image>()->preserveAspect = true;
  tile.iconCoin = coin;
  tile.rewardText = Kit::AddHeading(root, "Amount", "", {0, -44}, {120, 40}, 32, Kit::Tone::Orange);
  // The lives are read once, while building. A step that gives none gets no heart at all.
  if (const int lives = FreeGemAdsUtility::staminaCounts[step]; lives > 0) {
    Node& heart = Kit::AddImage(root, "Lives", "ui/heart", {44, 52}, {50, 50}).node();
    Kit::AddHeading(heart, "Count", fmt::format("+{}", lives), {0, 2}, {44, 30}, 22, Kit::Tone::Rose);
  }
  Kit::AddLabel(root, "Number", std::to_string(step + 1), {-46, 58}, {30, 30}, 22).color.a = 0.6f;

  Node& claimed = Kit::AddImage(root, "Claimed", "shop/day_claimed", {}, kStepSize).node();
  Kit::AddImage(claimed, "Stamp", "shop/stamp", {0, 6}, {72, 72});
  tile.claimedObject = claimed;
}

CollectParticles& AddCoinStream(Node& window, Node& target) {
  Node& node = window.AddChild("CoinStream");
  auto& system = node.Add<ParticleSystem>(ParticleSettings{
      .sprite = Sprites::Get("ui/coin"),
      .duration = 0.8f,
      .rate = 20,
      .lifetime = {0.6f, 0.7f},
      .size = {34, 44},
      .speed = {60, 140},
      .sizeOverLife = Curve{{0, 1}, {1, 0.7f}},
  });
  auto& stream = node.Add<CollectParticles>();
  stream.particleSystem = system;
  stream.targetTransform = target;
  // Repeats the emitter's duration and its longest lifetime from the settings above, so change
  // them together. At 20 a second for 0.8 seconds, one run emits about 16 coins.
  stream.SetDuration(0.8f);
  stream.SetLifeTime(0.7f);
  return stream;
}

}  // namespace

void BuildFreeCoinLadder(Node& node) {
  node.Add<CanvasGroup>();
  auto& popup = node.Add<PopupFreeGemAds>();
  popup.video = node.Add<VideoRequest>();
  const Kit::Window window = Kit::AddWindow(node, "Free Coins", {660, 900}, {0, 30});
  popup.mainTransform = window.node;
  Kit::AddCloseButton(window.node).onClick.Connect(&popup, [&popup] { popup.CloseInternal(); });

  Text& coins = Kit::AddCounter(window.node, "Coins", "ui/coin", {0, 320});
  popup.gemCountText = coins;
  popup.lightTransform = EconomyKit::AddRays(window.node, {0, 200}, 240);
  Kit::AddImage(window.node, "Video", "ui/video", {0, 200}, {110, 110}).preserveAspect = true;
  Kit::AddLabel(window.node, "Lead", "Watch a video for each step. The gifts grow as you climb!", {0, 100},
                {560, 70}, 28);

  Node& steps = Kit::AddBox(window.node, "Steps", {0, -130}, {600, 340});
  for (int step = 0; step < 4; ++step) AddStep(steps, step, {-213.0f + 142 * step, 85});
  // Three tiles at -142, 0 and 142, centred under the four at -213, -71, 71 and 213.
  for (int step = 4; step < 7; ++step) AddStep(steps, step, {-142.0f + 142 * (step - 4), -85});
  popup.gemPacks = steps;

  Button& watch = Kit::AddButton(window.node, "Watch", "Watch", Kit::Tone::Blue, {0, -360}, {300, 100});
  Kit::AddImage(watch.node(), "Video", "ui/video", {-100, 4}, {54, 54}).preserveAspect = true;
  watch.onClick.Connect(&popup, [&popup] { popup.WatchAds(); });
  // The counter returns its text, so the icon is reached through their shared parent. It is
  // dereferenced unchecked and must keep the name "Icon".
  popup.collectParticles = AddCoinStream(window.node, *coins.node().Parent()->Find("Icon"));
}

}  // namespace tavik
