#pragma once

#include "engine/particles/particle_system.h"
#include "engine/tween/ease.h"

namespace tavik {

/// Flies a stream of coins along a bowed path from `sourceTransform` to a point.
class FlyingCoinsController : public Component {
 public:
  static constexpr float kShortestFlight = 0.6f;
  static constexpr float kLongestFlight = 0.75f;
  static constexpr float kDistanceOfLongestFlight = 40;  // world units
  static constexpr float kLowestBow = 2;
  static constexpr float kHighestBow = 8;

  Ref<Node> sourceTransform;
  Easing curveEvaluator = Curve::Identity();
  Ref<ParticleSystem> coinParticleSystem;
  Ref<ParticleSystem> contactParticleSystem;

  /// Starts a flight and answers how long it takes. `onComplete` runs on arrival.
  float StartWithTarget(Vec2 endPoint, Action onComplete);

  /// The flight's time and signed bow height from `start` to `end`.
  static float FlightDuration(Vec2 start, Vec2 end);
  static float BowHeight(Vec2 start, Vec2 end);

 private:
  Routine Fly();
  void PositionAt(float progress);

  float time_ = 0;
  float duration_ = 0;
  Vec2 startPoint_{0};
  Vec2 endPoint_{0};
  Vec2 normal_{0};
  Vec2 previousPosition_{0};
  float outRange_ = 0;
  Action onComplete_;
};

}  // namespace tavik
