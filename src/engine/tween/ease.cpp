/*
 * Maps progress from 0 to 1 onto eased progress, and evaluates curves through keys. Most of the
 * out and in-out forms are derived from their in form by mirroring, so a change to an in form
 * carries over to them.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavik {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

// The in form turned half round: `OutQuad` at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) {
  return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

namespace Ease {

float Linear(float t) {
  return t;
}
float InSine(float t) {
  return 1 - std::cos(t * kPi / 2);
}
float OutSine(float t) {
  return Out(InSine, t);
}
float InOutSine(float t) {
  return InOut(InSine, t);
}
float InQuad(float t) {
  return t * t;
}
float OutQuad(float t) {
  return Out(InQuad, t);
}
float InOutQuad(float t) {
  return InOut(InQuad, t);
}
float InCubic(float t) {
  return t * t * t;
}
float OutCubic(float t) {
  return Out(InCubic, t);
}
float InOutCubic(float t) {
  return InOut(InCubic, t);
}
float InQuart(float t) {
  return t * InCubic(t);
}
float OutQuart(float t) {
  return Out(InQuart, t);
}
float InQuint(float t) {
  return t * InQuart(t);
}
float OutQuint(float t) {
  return Out(InQuint, t);
}
float InBack(float t) {
  // Dips below 0 before it rises, to about -0.088 at 0.5, so callers must cope with values outside
  // 0 to 1.
  return t * t * (t + kOvershoot * (t - 1));
}
float OutBack(float t) {
  return Out(InBack, t);
}
float InOutBack(float t) {
  return InOut(InBack, t);
}

float OutElastic(float t) {
  // The swing has not quite died out at 1, where the formula gives about 1.0005, so the end is set
  // exactly.
  return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
}

// A fall and three bounces, each a parabola that is a quarter as high as the one before.
float OutBounce(float t) {
  // Stretched so that the fall ends at 1 and the bounces at 2, 2.5 and 2.75; each parabola is
  // centred between its ends and meets the next at height 1.
  const float x = t * 2.75f;
  if (x < 1) return x * x;
  if (x < 2) return InQuad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return InQuad(x - 2.25f) + 0.9375f;
  return InQuad(x - 2.625f) + 0.984375f;
}

}  // namespace Ease

float Curve::operator()(float time) const {
  if (keys_.empty()) return 0;

  // The first key later than `time`, which needs the keys sorted by time. Before the first key and
  // after the last the value is held. Of keys at the same time the last one counts, and `span`
  // stays above zero.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;

  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float level = std::lerp(from.value, next->value, t * t * (3 - 2 * t));
  // A cubic Hermite curve: the slopes, per unit of time, bend the smoothstep between the two
  // values without moving its ends. With values 0 and 10, a span of 2 and slopes 4 and 0, the
  // middle is 5 + 2 * 0.25 * 2 = 6.
  return level + span * t * (1 - t) * (from.slope * (1 - t) - next->slope * t);
}

}  // namespace tavik
