/*
 * Particle systems are played or made to emit by hand while frames are stepped, and their
 * particles are then counted, located or looked for in the drawn picture.
 */
#include "engine/drawing_fixture.h"
#include "engine/particles/particle_system.h"

namespace tavik {
namespace {

using ParticlesTest = DrawingTest;

TEST_F(ParticlesTest, EmitsABurstAndARateForItsDurationAndThenRunsOut) {
  Node& effect = NewNode();
  auto& parent = effect.Add<ParticleSystem>(ParticleSettings{.burstCount = 5, .rate = 20.5f, .lifetime = 2});
  auto& child = effect.AddChild("glow").Add<ParticleSystem>(ParticleSettings{.loop = true, .rate = 10});
  parent.Play();
  RunFrames(90);
  // The burst gives 5 and the rate of 20.5 gives 20 whole ones; none has died, as 90 frames are
  // shorter than the lifetime of 2.
  EXPECT_EQ(parent.Particles().size(), 25u);
  EXPECT_FALSE(parent.IsEmitting());
  EXPECT_TRUE(child.IsEmitting());

  // Stopping the parent also stops the looping child, which still counts as playing while its last
  // particles live.
  parent.Stop();
  EXPECT_TRUE(child.IsPlaying());
  RunFrames(100);
  EXPECT_FALSE(parent.IsPlaying() || child.IsPlaying());
}

TEST_F(ParticlesTest, AreBornOnThePictureThatTheyFollow) {
  Sprite* wedge = NewSprite(kWhite);
  wedge->outline = {{-50, -50}, {50, -50}, {50, 50}};
  auto& system = NewNode().Add<ParticleSystem>();
  system.shapeRenderer = AddSprite(wedge, {200, 0, 0});
  system.Emit(30);
  ASSERT_EQ(system.Particles().size(), 30u);
  for (const Particle& particle : system.Particles()) {
    EXPECT_TRUE(Rect::Around({200, 0}, {100, 100}).Contains(particle.position));
    // The outline is the half of the square below its diagonal, shifted 200 to the right.
    EXPECT_LE(particle.position.y, particle.position.x - 200);
  }
}

TEST_F(ParticlesTest, FlyInTheUnitsOfTheirNodeAndStayBehindWhenItMoves) {
  camera.halfHeight = 5;
  RunFrames(1);
  Node& effect = canvas.node().AddChild("effect");
  const ParticleSettings settings{.sprite = NewSprite(kRed), .size = 40, .speed = 600, .heading = 90};
  effect.Add<ParticleSystem>(settings).Emit(1);
  effect.SetLocalPosition(200, 0);
  RunFrames(29);
  Draw();
  // Half a second at 600 is 300 up. The particle stayed at x = 0 when its node moved to 200, and
  // at size 40 it reaches x = 20.
  EXPECT_THAT(At(12, 312), Shows(kRed));
  EXPECT_THAT(At(30, 300), Shows(kBlack));
}

}  // namespace
}  // namespace tavik
