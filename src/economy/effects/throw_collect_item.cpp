/*
 * Flies collected items from one point to another, each kind with its own path and its own change
 * of size or spin. The shared routine calls BeginFlight once, then asks PathAt for the place and
 * Shape for the look on every frame. Curved kinds set their control point before starting it,
 * because the path reads that point. The bonus coin runs a separate routine of its own.
 */
#include "economy/effects/throw_collect_item.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace tavik {
namespace {

constexpr float kDepthSlope = 0.01f;
constexpr float kDepthBase = 5;

// Rises from 0 at the start to 1 halfway and back to 0 at the end; a quarter of the way gives
// 0.75.
float Swell(float t) {
  const float from = 2 * t - 1;
  return 1 - from * from;
}

// A quadratic curve: it starts and ends on the outer points and is drawn towards the control point
// without reaching it.
Vec2 Bezier(Vec2 begin, Vec2 control, Vec2 target, float t) {
  const float u = 1 - t;
  return begin * (u * u) + control * (2 * t * u) + target * (t * t);
}

}  // namespace

void ThrowCollectItem::SetupAnimation(Vec3 begin, Vec3 target, float duration, float delayTime) {
  beginPosition = begin;
  targetPosition = target;
  StartRoutine(FlyToTarget(duration, delayTime));
}

Routine ThrowCollectItem::FlyToTarget(float duration, float delayTime) {
  // Runs before the delay, so a kind that measures its node does so at the start of the wait.
  BeginFlight(duration);
  co_await Seconds(delayTime);
  float time = 0;
  while (time < duration) {
    time += Time::Delta();
    const float t = std::min(time / duration, 1.0f);
    const Vec2 at = PathAt(t);
    // Depth follows the place: at (100, 200) z is -8, so items further right or up get a lower z.
    node().SetLocalPosition({at.x, at.y, -kDepthSlope * at.x - kDepthSlope * at.y - kDepthBase});
    Shape(t);
    co_await NextFrame();
  }
}

Vec2 ThrownCollectBringdown::PathAt(float t) const {
  // Fast at first, then slowing: half the time covers three quarters of the straight line.
  const float eased = std::clamp(1 - (1 - t) * (1 - t), 0.0f, 1.0f);
  return Vec2(beginPosition) + (Vec2(targetPosition) - Vec2(beginPosition)) * eased;
}

Vec2 ThrownCollectCurve::PathAt(float t) const {
  return Bezier(Vec2(beginPosition), Vec2(controlPosition), Vec2(targetPosition), t);
}

void ThrownCollectCandy::SetupAnimation(Vec3 begin, Vec3 target, float duration, float delayTime) {
  // From (0, 0) to (100, 0) the control point is (65, 275), which lifts the middle of the path to
  // 137.5.
  controlPosition = {target.x + 0.35f * (begin.x - target.x), target.y + 0.35f * (begin.y - target.y) + 275,
                     begin.z};
  ThrowCollectItem::SetupAnimation(begin, target, duration, delayTime);
}

void ThrownCollectCandy::BeginFlight(float duration) {
  const float turns = std::nearbyint(duration);  // halves go to the even neighbour
  // Whole numbers of double turns bring the item back to about its first angle: 1.5 seconds rounds
  // to 2, giving 960 degrees a second and 1440 in all.
  rotationSpeed = 720 * turns / duration;
}

void ThrownCollectCandy::Shape(float t) {
  node().SetLocalScale(1 + 0.4f * Swell(t));
  Vec3 angles = node().LocalAngles();
  angles.z += rotationSpeed * Time::Delta();
  node().SetLocalAngles(angles);
}

void ThrownCollectGinger::SetupAnimation(Vec3 begin, Vec3 target, float duration, float delayTime) {
  controlPosition = {target.x + 0.7f * (begin.x - target.x), target.y + 0.7f * (begin.y - target.y) + 150,
                     begin.z};
  ThrowCollectItem::SetupAnimation(begin, target, duration, delayTime);
}

void ThrownCollectGinger::BeginFlight(float /*duration*/) {
  startScale_ = node().LocalScale().x;
  // Stands when there is no picture to measure or it has no height; the item then lands at its
  // starting size.
  landingScale_ = startScale_;
  if (node().ChildCount() == 0) return;
  if (const auto* picture = node().Child(0).Get<SpriteRenderer>()) {
    const float height = picture->WorldBounds().Size().y;
    // The height was measured at the current scale, so this ratio makes the picture kLandingHeight
    // tall on landing.
    if (height > 0) landingScale_ = startScale_ * kLandingHeight / height;
  }
}

void ThrownCollectGinger::Shape(float t) {
  const float swell = Swell(t);
  // Both halves meet at 1.25 times the starting scale. From 1 with a landing scale of 0.5, the
  // item grows to 1.25 and then shrinks to 0.5.
  const float scale = t < 0.5f ? startScale_ + swell * 0.25f * startScale_
                               : landingScale_ + swell * (1.25f * startScale_ - landingScale_);
  node().SetLocalScale(scale);
}

void ThrownCollectLiteChip::SetupAnimation(Vec3 begin, Vec3 target, float duration, float delayTime) {
  // Straight above the start, so the chip rises before it turns to the target.
  controlPosition = {begin.x, begin.y + 225, begin.z};
  ThrowCollectItem::SetupAnimation(begin, target, duration, delayTime);
}

void ThrownCollectLiteChip::Shape(float t) {
  node().SetLocalScale(1 + 0.4f * Swell(t));
}

void ThrownBonusCoin::Play(Vec3 startPos, Vec3 endPos) {
  StartRoutine(Fly(startPos, endPos));
}

Routine ThrownBonusCoin::Fly(Vec3 start, Vec3 end) {
  const Vec3 control = {start.x + 0.75f * (end.x - start.x), std::max(start.y, end.y) + 150, start.z};
  // One frame below zero, so that the first step's addition cancels out and the coin begins at its
  // start.
  float time = -Time::Delta();
  while (true) {
    // Tested before moving, so the last position stays for a frame before the sound plays and the
    // coin hides.
    if (time >= kDuration) {
      AudioManager::Play_SFX(AudioClipId::AddCoin);
      node().SetActive(false);
      co_return;
    }
    time += Time::Delta();
    // Elapsed seconds serve directly as progress, so the path itself takes one second.
    const float t = std::min(time, 1.0f);
    const float u = 1 - t;
    node().SetLocalPosition(start * (u * u) + control * (2 * t * u) + end * (t * t));
    node().SetLocalScale(0.6f + 0.65f * std::clamp(Swell(t), 0.0f, 1.0f));
    co_await NextFrame();
  }
}

}  // namespace tavik
