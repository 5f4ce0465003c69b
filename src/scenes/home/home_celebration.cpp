// The celebration of a finished room: its banner, its confetti, the sparkles on the items and the closing
// glow.

#include "core/ui/layers.h"
#include "decor/celebration/banner_animation.h"
#include "decor/celebration/post_decor_complete_effect.h"
#include "decor/celebration/text_effect_decor_complete.h"
#include "decor/celebration/text_mesh_animation_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "scenes/home/home_story_builders.h"
#include "scenes/kit/kit.h"

namespace tavik {
namespace {

// The banner is drawn for a camera 27 units high from the middle; one grid cell is this many units.
constexpr float kBannerCell = 0.95f;
constexpr Vec3 kBannerAt{0, 8.5f, 0};
// "Well done!" is 28 x 8 cells of its own, each this share of the banner's, and sits under the ribbon.
constexpr float kSlideCell = 0.7f;
constexpr Vec3 kSlideAt{-9.8f, -8.2f, 0};

constexpr Sorting kSparkleSorting{Layer::kEffect, 5};
constexpr Sorting kConfettiSorting{Layer::kEffect, 10};
constexpr Sorting kBannerSorting{Layer::kEffect, 20};
constexpr Sorting kSlideSorting{Layer::kEffect, 21};

const std::vector<Color> kConfettiColours = {Rgb(0xff6f91), Rgb(0xffc93c), Rgb(0x58c9f0),
                                             Rgb(0x8fe04a), Rgb(0xb98cff), Rgb(0xfff3dc)};

ParticleSystem& AddConfetti(Node& parent) {
  Node& node = parent.AddChild("Confetti");
  auto& confetti = node.Add<ParticleSystem>(ParticleSettings{
      .sprite = Sprites::Get("particles/confetti"),
      .playOnEnable = true,  // it starts with the banner
      .duration = 0.9f,
      .burstCount = 70,
      .rate = 50,
      .maxParticles = 260,
      .box = {30, 0},
      .lifetime = {3.2f, 4.4f},
      .size = {0.7f, 1.1f},
      .speed = {60, 85},
      .heading = {70, 110},
      .angle = {0, 360},
      .spin = {-220, 220},
      .tumble = {-540, 540},
      .colors = kConfettiColours,
      .gravity = 22,
      .drag = 1.4f,
      .alphaOverLife = Curve{{0.75f, 1}, {1, 0}},
  });
  confetti.sorting = kConfettiSorting;
  return confetti;
}

/// The sparkles that each sprite of the room bursts into as it comes back, cloned for every one of them.
ParticleSystem& AddSparkleSample(Node& parent) {
  Node& node = parent.AddChild("SparkleSample");
  auto& sample = node.Add<ParticleSystem>(ParticleSettings{
      .sprite = Sprites::Get("particles/sparkle"),
      .duration = 0.3f,
      .lifetime = {0.6f, 1.1f},
      .size = {0.9f, 2.2f},
      .speed = {1, 4},
      .heading = {60, 120},
      .spin = {-160, 160},
      .colors = {kWhite, Rgb(0xfff1b0), Rgb(0xffe08a), Rgb(0xffd3e4)},
      .gravity = -2,  // they drift up
      .drag = 1.5f,
      .sizeOverLife = Curve{{0, 0.3f}, {0.2f, 1}, {1, 0}},
  });
  sample.sorting = kSparkleSorting;
  node.SetActive(false);
  return sample;
}

TextEffectDecorComplete& AddBanner(Node& root, const std::shared_ptr<Material>& material) {
  Node& node = root.AddChild("Banner");
  node.SetLocalPosition(kBannerAt);
  node.SetLocalScale(kBannerCell);
  auto& renderer = node.Add<MeshRenderer>();
  renderer.sprite = Sprites::Get("celebration/banner");
  renderer.material = material;
  auto& banner = node.Add<TextEffectDecorComplete>();
  banner.sorting = kBannerSorting;
  banner.bounceX = 0.9f;
  banner.bounceY = 0.7f;
  banner.scaleCurve = Curve{{0, 0}, {0.55f, 1.18f}, {1, 1}};
  banner.tweenScaleCurve = Curve{{0, 0, 0}, {1, 1, 0}};
  banner.bounceCurve = Curve{{0, 0}, {0.12f, 1}, {0.32f, -0.55f}, {0.52f, 0.28f}, {0.72f, -0.1f}, {1, 0}};
  return banner;
}

TextMeshAnimationController& AddWellDone(Node& banner, const std::shared_ptr<Material>& material) {
  Node& node = banner.AddChild("WellDone");
  node.SetLocalPosition(kSlideAt);
  node.SetLocalScale(kSlideCell);
  auto& renderer = node.Add<MeshRenderer>();
  renderer.sprite = Sprites::Get("celebration/well_done");
  renderer.material = material;
  auto& slide = node.Add<TextMeshAnimationController>();
  slide.width = 28;
  slide.height = 8;
  slide.sorting = kSlideSorting;
  slide.leftScale = 1.4f;
  slide.rightScale = 2.2f;
  slide.scaleCurve = Curve{{0, 1}, {0.42f, 1.3f}, {0.62f, 0.6f}, {1, 0}};
  slide.translateCurve = Curve{{0, 0, 0}, {0.7f, 1.08f}, {1, 1}};
  return slide;
}

}  // namespace

PostDecorCompleteEffect& BuildCelebration(Node& canvas, Camera& camera) {
  Node& root = canvas.AddChild("Celebration");
  root.Stretch();
  auto& effect = root.Add<PostDecorCompleteEffect>();
  effect.minEmitCount = 8;
  effect.maxEmitCount = 30;
  // The rooms' sprites are small in world units: a chair reaches a third of the range, a sofa all of it.
  effect.particleCountEvaluator = Curve{{0, 0, 14}, {0.08f, 1, 0}};
  effect.itemBrightCurve = Curve{{0, 0}, {0.3f, 1}, {1, 0}};
  effect.brightCurve = Curve{{0, 0}, {0.45f, 1.5f}, {1, 1}};

  // Under the camera, so that they stay on screen wherever it looks.
  Node& banners = camera.node().AddChild("Celebration");
  banners.SetLocalPosition({0, 0, 0});
  TextEffectDecorComplete& banner = AddBanner(banners, effect.bannerMaterial);
  effect.textEffect = banner;
  auto& motion = banners.Add<CelebrationBannerAnimation>();
  motion.banner = banner;
  motion.slide = AddWellDone(banner.node(), effect.bannerMaterial);
  effect.confettiParticleSystem = AddConfetti(banners);
  banners.SetActive(false);

  effect.particleEffectSample = AddSparkleSample(camera.node().Parent()->AddChild("CelebrationSparkles"));

  Image& glow = Kit::AddImage(root, "Glow", "ui/glow", {0, 0}, {900, 1400});
  glow.raycastTarget = false;
  glow.color.a = 0.45f;
  glow.node().Add<CanvasGroup>();
  effect.brightEffect = glow.node();
  glow.node().SetActive(false);
  return effect;
}

}  // namespace tavik
