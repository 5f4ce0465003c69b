/*
 * Checks how a reward tile turns into a stream of particles that flies to a point. The fixture
 * builds a tile with its icon, trail and stream under a shifted popup. The test puts the tile in
 * collected mode, sends it off with a delay, and follows it until it lands once and is destroyed.
 */
#include <gmock/gmock.h>

#include "economy/effects/collect_particles.h"
#include "economy/reward/reward_item_particle.h"
#include "support/engine_test.h"

namespace tavik {
namespace {

using testing::FloatNear;

class ParticleTile : public EngineTest {
 protected:
  ParticleTile() {
    Node& popup = NewNode("Popup");
    popup.SetPosition({10, 0, 0});
    Node& node = popup.AddChild("Tile");
    tile = &node.Add<RewardItemParticle>();
    tile->icon = node.AddChild("Icon").Add<Image>();
    tile->trail = node.AddChild("Sparkles");
    Node& stream = node.AddChild("Stream");
    system = &stream.Add<ParticleSystem>(ParticleSettings{.lifetime = 0.5f});
    stream.Add<CollectParticles>().lifeTime = 0.5f;
    tile->collectParticles = stream.Get<CollectParticles>();
    Wait(0.02f);
  }

  RewardItemParticle* tile = nullptr;
  ParticleSystem* system = nullptr;
};

TEST_F(ParticleTile, StreamsItsParticlesToThePointAndLandsWhenTheyArrive) {
  int landed = 0;
  tile->CompleteAction = [&landed] { ++landed; };
  tile->SetAsCollectedMode();
  EXPECT_FALSE(tile->icon->node().IsActive());
  EXPECT_FALSE(tile->trail->IsActive());

  // The popup stands at x 10, so the local point (0, 100, 0) becomes (10, 100, 0) in the world.
  // The stream starts after 0.2 s and lives 0.5 s, so it lands at about 0.7 s, between the checks
  // at 0.3 and 0.8.
  tile->CollectWithTarget({0, 100, 0}, 0.2f);  // straight up, in the popup's space
  Wait(0.1f);
  EXPECT_FALSE(system->IsPlaying());
  Wait(0.2f);
  EXPECT_TRUE(system->IsPlaying());
  EXPECT_EQ(tile->collectParticles->targetPosition, Vec3(10, 100, 0));
  EXPECT_THAT(tile->collectParticles->rotateAngle, FloatNear(0, 1e-4f));
  EXPECT_FLOAT_EQ(tile->collectParticles->spawnRate, RewardItemParticle::kSpawnRate);
  EXPECT_EQ(landed, 0);

  Wait(0.5f);
  EXPECT_EQ(landed, 1);
  EXPECT_TRUE(platform.sound.TakePlayed().empty());  // the particles' landing plays no sound
  // A Ref tests false once its object is destroyed, which the raw pointer could not tell.
  const Ref<RewardItemParticle> alive = tile;
  Wait(RewardItemParticle::kLingerAfterArrival + 0.1f);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace tavik
