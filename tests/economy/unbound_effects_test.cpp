// The reward effects that no code starts and a scene may carry: the letter drop, three thrown items and the
// particles that follow a path.

#include <gmock/gmock.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "economy/effects/collect_particles.h"
#include "economy/effects/level_complete_effect_controller.h"
#include "economy/effects/throw_collect_item.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

class UnboundEffects : public EngineTest {
 protected:
  Node& Letter(Node& parent, float x) {
    Node& letter = parent.AddChild("Letter");
    letter.SetPosition({x, 2, 0});
    letter.AddChild("Picture").Add<SpriteRenderer>();
    return letter;
  }
};

TEST_F(UnboundEffects, TheLettersDropRowAfterRowAndBrightenAsTheyLand) {
  Node& banner = NewNode("Banner");
  auto& effect = banner.Add<LevelCompleteEffectController>();
  effect.scaleUpCurve = effect.birghtCurve = effect.dropCurve = Curve::Identity();  // the scene's curves
  effect.levelCharacters = {Letter(banner, 0), Letter(banner, 1)};
  effect.completeCharacters = {Letter(banner, 0), Letter(banner, 1)};
  Wait(0.02f);

  effect.Play();
  for (const Ref<Node>& letter : effect.levelCharacters) {
    EXPECT_FLOAT_EQ(letter->LocalScale().x, 0);
    EXPECT_FLOAT_EQ(letter->Position().y, 3.5f);
  }
  Wait(0.2f);
  EXPECT_GT(effect.levelCharacters[0]->LocalScale().x, 0);
  EXPECT_FLOAT_EQ(effect.completeCharacters[0]->LocalScale().x, 0);  // the second row waits 0.3 s

  Wait(2);
  for (const auto* row : {&effect.levelCharacters, &effect.completeCharacters}) {
    for (const Ref<Node>& letter : *row) {
      EXPECT_THAT(letter->LocalScale().x, FloatNear(1, 1e-4f));
      EXPECT_THAT(letter->Position().y, FloatNear(2, 1e-4f));
      const auto* picture = letter->Child(0).Get<SpriteRenderer>();
      ASSERT_TRUE(picture->material);
      EXPECT_THAT(picture->material->brightness, FloatNear(1, 1e-4f));
    }
  }
}

TEST_F(UnboundEffects, ThrownItemsLandOnTheirTargetEachWithItsOwnShape) {
  constexpr Vec3 kBegin{0, 0, 0};
  constexpr Vec3 kTarget{300, -100, 0};
  constexpr float kFlight = 1;

  auto& chip = NewNode("Chip").Add<ThrownCollectLiteChip>();
  auto& bringdown = NewNode("Bringdown").Add<ThrownCollectBringdown>();
  Node& gingerNode = NewNode("Ginger");
  gingerNode.SetLocalScale(2);
  auto& ginger = gingerNode.Add<ThrownCollectGinger>();
  Wait(0.02f);

  chip.SetupAnimation(kBegin, kTarget, kFlight, 0);
  bringdown.SetupAnimation(kBegin, kTarget, kFlight, 0);
  ginger.SetupAnimation(kBegin, kTarget, kFlight, 0);
  EXPECT_EQ(chip.controlPosition, Vec3(0, 225, 0));
  EXPECT_EQ(ginger.controlPosition, Vec3(300 - 0.7f * 300, -100 + 0.7f * 100 + 150, 0));

  Wait(kFlight / 2);
  EXPECT_THAT(chip.node().LocalScale().x, FloatNear(1.4f, 0.05f));  // at its fullest in mid-flight
  EXPECT_THAT(gingerNode.LocalScale().x, FloatNear(2.5f, 0.1f));
  EXPECT_FLOAT_EQ(bringdown.node().LocalScale().x, 1);
  EXPECT_GT(bringdown.node().LocalPosition().x, 150);  // it eases out: past half of the way at half the time

  Wait(kFlight / 2 + 0.1f);
  for (const Node* item : {&chip.node(), &bringdown.node(), &gingerNode}) {
    EXPECT_THAT(item->LocalPosition().x, FloatNear(kTarget.x, 0.01f)) << item->name;
    EXPECT_THAT(item->LocalPosition().y, FloatNear(kTarget.y, 0.01f)) << item->name;
  }
  EXPECT_THAT(chip.node().LocalScale().x, FloatNear(1, 1e-3f));
  EXPECT_THAT(gingerNode.LocalScale().x, FloatNear(2, 1e-3f));  // no picture: it lands at its own scale
}

TEST_F(UnboundEffects, TheCoinCollectEffectSteersItsParticlesFromOnePointToTheOther) {
  Node& from = NewNode("From");
  Node& to = NewNode("To");
  to.SetPosition({4, 0, 0});
  EffectUltility::PlayCoinCollectEffect(from, to);  // with no effect in the scene, nothing happens

  Node& node = NewNode("Coins");
  auto& system = node.Add<ParticleSystem>(ParticleSettings{.burstCount = 10, .lifetime = 1, .custom = 1});
  auto& follow = node.Add<ParticlesFollowTarget>();
  Wait(0.02f);
  ASSERT_EQ(ParticlesFollowTarget::instance, &follow);
  EXPECT_FLOAT_EQ(follow.GetDuration(), 1);
  EXPECT_FLOAT_EQ(follow.GetParticleMoveDuration(), 1);

  EffectUltility::PlayCoinCollectEffect(from, to);
  Wait(0.5f);
  ASSERT_FALSE(system.Particles().empty());
  for (const Particle& particle : system.Particles()) {
    EXPECT_THAT(particle.position.x, FloatNear(4 * particle.LifeGone(), 0.01f));
    EXPECT_GT(particle.position.y, 0.5f);  // bowed to the side by its custom value, most at half way
  }

  node.Destroy();
  Wait(0.02f);
  EXPECT_EQ(ParticlesFollowTarget::instance, nullptr);
}

// The developer's test logs the target's position through the camera's four conversions, then streams
// from its own viewport position to the target's.
TEST_F(UnboundEffects, TheFollowStreamsTestConvertsWithItsCameraAndStreamsInTheViewport) {
  Node& cameraNode = NewNode("Camera");
  auto& camera = cameraNode.Add<Camera>();
  camera.halfHeight = 8;  // 80 screen units a world unit
  Node& to = NewNode("To");
  to.SetPosition({360, 640, 0});  // read as a screen point by the first two conversions
  Node& node = NewNode("Coins");
  node.SetPosition({-4.5f, -8, 0});  // the camera's bottom left: viewport (0, 0)
  auto& system = node.Add<ParticleSystem>(ParticleSettings{.burstCount = 10, .lifetime = 1, .custom = 0});
  auto& follow = node.Add<ParticlesFollowTarget>();
  Wait(0.02f);

  auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(8);
  spdlog::default_logger()->sinks().push_back(sink);
  follow.Test();  // without a camera it only says so
  follow.effectcam = &camera;
  follow.targetTransform = &to;
  follow.Test();
  spdlog::default_logger()->sinks().pop_back();
  EXPECT_THAT(sink->last_formatted(),
              ElementsAre(HasSubstr("needs its camera"), HasSubstr("(0.50, 0.50)"),
                          HasSubstr("(259200.00, 819200.00)"), HasSubstr("(0.00, 0.00, 0.00)"),
                          HasSubstr("(3235.50, 10232.00, 0.00)")));

  Wait(0.5f);
  ASSERT_FALSE(system.Particles().empty());
  const Vec2 target = camera.WorldToViewport(to.Position());
  for (const Particle& particle : system.Particles()) {
    EXPECT_THAT(particle.position.x, FloatNear(target.x * particle.LifeGone(), 0.01f));
    EXPECT_THAT(particle.position.y, FloatNear(target.y * particle.LifeGone(), 0.01f));
  }
}

}  // namespace
}  // namespace tavik
