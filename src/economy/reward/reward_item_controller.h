#pragma once

#include "economy/reward/reward_type.h"
#include "engine/base/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tavik {

/// One reward tile. It stands apart from the popup that made it, flies to its counter when collected, and
/// destroys itself after landing.
class RewardItemController : public Component {
 public:
  static constexpr float kFlightTime = 0.65f;
  static constexpr float kLingerAfterLanding = 5;

  /// Runs when the tile has been collected. May be empty.
  Action CompleteAction;
  Ref<Image> icon;
  Ref<Text> countText;
  Ref<Node> glow;
  Ref<Node> trail;  // what goes along in flight, and dies away after landing
  RewardType type = RewardType::CurrencyCoin;

  virtual void SetCount(const std::string& count);
  /// Hides the count and the glow.
  virtual void SetAsCollectedMode();
  /// Flies to a point of the tile's parent after `delay` seconds.
  virtual void CollectWithTarget(Vec3 targetPosition, float delay);
  /// The flight: sideways first, then up or down, to half the tile's size.
  virtual Routine CollectWithTargetRoutine(Vec3 targetPosition, float delay);

  void Land();
};

}  // namespace tavik
