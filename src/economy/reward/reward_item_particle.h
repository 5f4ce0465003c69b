#pragma once

#include "economy/reward/reward_item_controller.h"

namespace tavik {

class CollectParticles;

/// A reward tile that does not fly itself: it streams particles to its counter, and is gone once they have
/// arrived. A reward table may make any kind's tile of it.
class RewardItemParticle : public RewardItemController {
 public:
  static constexpr float kSpawnRate = 20;  // particles a second
  static constexpr float kLingerAfterArrival = 3;

  Ref<CollectParticles> collectParticles;

  /// Also hides what goes along and the icon: the particles stand for them.
  void SetAsCollectedMode() override;
  /// Aims the stream at a point of the tile's parent after `delay` seconds, and lands when it has arrived.
  Routine CollectWithTargetRoutine(Vec3 targetPosition, float delay) override;
};

}  // namespace tavik
