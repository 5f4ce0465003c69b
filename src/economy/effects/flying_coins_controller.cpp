/*
 * Moves the node along a bowed line and reports the arrival. The start call fixes the end points,
 * the normal, the time and the bow; the routine then only turns elapsed time into positions. These
 * values are shared fields, so they must be set before the routine starts.
 */
#include "economy/effects/flying_coins_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"

namespace tavik {
namespace {

constexpr float kNoLength = 0.00001f;
constexpr float kBowGrowth = 12;
constexpr float kBowStart = 0.3f;

}  // namespace

float FlyingCoinsController::FlightDuration(Vec2 start, Vec2 end) {
  const float d = glm::length(end - start) / kDistanceOfLongestFlight;
  // Up to 32 units the shortest time of 0.6 holds; beyond that it grows to 0.75 at 40 units and
  // stays there.
  return std::max(kShortestFlight, kLongestFlight * std::min(d, 1.0f));
}

float FlyingCoinsController::BowHeight(Vec2 start, Vec2 end) {
  const float d = glm::length(end - start) / kDistanceOfLongestFlight;
  // At 20 units d is 0.5 and the bow 2.4. Flights under about 18.7 units get the lowest bow, those
  // over about 38.7 the highest.
  const float r = std::clamp((d - kBowStart) * kBowGrowth, kLowestBow, kHighestBow);
  // The normal flips with the direction of flight, so the sign flips too: flights to the left and
  // to the right both bow towards lower y.
  return end.x < start.x ? r : -r;
}

float FlyingCoinsController::StartWithTarget(Vec2 endPoint, Action onComplete) {
  time_ = 0;
  startPoint_ = sourceTransform ? Vec2(sourceTransform->Position()) : Vec2(node().Position());
  endPoint_ = endPoint;

  const Vec2 way = endPoint_ - startPoint_;
  const float length = glm::length(way);
  normal_ = length > kNoLength ? Vec2(-way.y, way.x) / length : Vec2(0);
  onComplete_ = std::move(onComplete);
  duration_ = FlightDuration(startPoint_, endPoint_);
  outRange_ = length > kNoLength ? BowHeight(startPoint_, endPoint_) : 0;

  node().SetPosition({startPoint_.x, startPoint_.y, 0});
  if (coinParticleSystem) coinParticleSystem->Play(true);
  StartRoutine(Fly());
  return duration_;
}

Routine FlyingCoinsController::Fly() {
  co_await NextFrame();
  previousPosition_ = startPoint_;
  while (time_ < duration_) {
    time_ += Time::Delta();
    PositionAt(std::min(time_ / duration_, 1.0f));
    co_await NextFrame();
  }
  PositionAt(1);
  // One more frame at the end point before the contact effect and the callback, so the callback
  // comes slightly after the returned duration.
  co_await NextFrame();

  if (contactParticleSystem) contactParticleSystem->Play();
  if (onComplete_) onComplete_();
}

void FlyingCoinsController::PositionAt(float progress) {
  // Slows towards the end: with the identity curve, half the time gives c = 0.5 and p = 0.75,
  // three quarters of the way.
  const float c = curveEvaluator(1 - progress);
  const float p = 1 - c * c;
  const float bow = 1 - (2 * p - 1) * (2 * p - 1);
  const Vec2 point =
      startPoint_ + (endPoint_ - startPoint_) * std::clamp(p, 0.0f, 1.0f) + normal_ * outRange_ * bow;

  const Vec2 heading = point - previousPosition_;
  node().SetLocalAngles({0, 0, glm::degrees(std::atan2(heading.y, heading.x))});
  node().SetPosition({point.x, point.y, 0});
}

}  // namespace tavik
