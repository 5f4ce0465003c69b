/*
 * Replaces the tile's flight with a particle stream from the tile to its target. The base class
 * still starts the routine, but this one ends without Land, so it runs CompleteAction and removes
 * the node itself.
 */
#include "economy/reward/reward_item_particle.h"

#include <cmath>
#include <numbers>

#include "economy/effects/collect_particles.h"
#include "engine/scene/node.h"

namespace tavik {

void RewardItemParticle::SetAsCollectedMode() {
  RewardItemController::SetAsCollectedMode();
  if (trail) trail->SetActive(false);
  if (icon) icon->node().SetActive(false);
}

Routine RewardItemParticle::CollectWithTargetRoutine(Vec3 targetPosition, float delay) {
  if (delay > 0) co_await Seconds(delay);
  // Without a stream the tile completes straight after the delay.
  if (collectParticles) {
    const Node* parent = node().Parent();
    const Vec3 target = parent ? parent->ToWorld(targetPosition) : targetPosition;
    const Vec3 from = node().Position();
    CollectParticles& stream = *collectParticles;
    stream.targetTransform = nullptr;
    stream.targetPosition = target;
    stream.node().SetPosition(from);
    const float heading = std::atan2(target.y - from.y, target.x - from.x) * 180 / std::numbers::pi_v<float>;
    // The heading is measured from the x axis: a target straight above gives 90 and so a rotation
    // of 0, one to the right gives -90.
    stream.SetRotateAngle(heading - 90);
    stream.SetSpawnRate(kSpawnRate);
    stream.Play();
    co_await Seconds(stream.lifeTime);
  }
  if (CompleteAction) CompleteAction();
  Invoke(kLingerAfterArrival, [this] { node().Destroy(); });
}

}  // namespace tavik
