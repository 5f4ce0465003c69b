#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tavik {

/// Something thrown along a curve to a collect point, in the units of its parent. Lower and further left
/// items draw in front. It stays where it lands.
class ThrowCollectItem : public Component {
 public:
  Vec3 beginPosition{0};
  Vec3 targetPosition{0};

  virtual void SetupAnimation(Vec3 begin, Vec3 target, float duration, float delayTime);
  virtual Routine FlyToTarget(float duration, float delayTime);

 protected:
  /// The place at share `t` of the flight.
  virtual Vec2 PathAt(float t) const = 0;
  /// Called once when the flight starts, before its delay.
  virtual void BeginFlight(float /*duration*/) {}
  /// The scale and spin at share `t`.
  virtual void Shape(float /*t*/) {}
};

/// Falls fast and slows down on a straight line.
class ThrownCollectBringdown : public ThrowCollectItem {
 protected:
  Vec2 PathAt(float t) const override;
};

/// Along a Bezier curve through a control point.
class ThrownCollectCurve : public ThrowCollectItem {
 public:
  Vec3 controlPosition{0};

 protected:
  Vec2 PathAt(float t) const override;
};

/// High through the air, swelling in mid-flight and spinning.
class ThrownCollectCandy : public ThrownCollectCurve {
 public:
  float rotationSpeed = 0;  // degrees a second
  void SetupAnimation(Vec3 begin, Vec3 target, float duration, float delayTime) override;

 protected:
  void BeginFlight(float duration) override;
  void Shape(float t) override;
};

/// A flat arc that lands at the size at which its picture is 60 units tall.
class ThrownCollectGinger : public ThrownCollectCurve {
 public:
  static constexpr float kLandingHeight = 60;
  void SetupAnimation(Vec3 begin, Vec3 target, float duration, float delayTime) override;

 protected:
  void BeginFlight(float duration) override;
  void Shape(float t) override;

 private:
  float startScale_ = 1;
  float landingScale_ = 1;
};

/// Straight up first, then over to the target.
class ThrownCollectLiteChip : public ThrownCollectCurve {
 public:
  void SetupAnimation(Vec3 begin, Vec3 target, float duration, float delayTime) override;

 protected:
  void Shape(float t) override;
};

/// A coin thrown in a high arc in one second; it plays its sound and goes away when it lands.
class ThrownBonusCoin : public Component {
 public:
  static constexpr float kDuration = 1;
  float startScale = 50;
  float targetScale = 100;
  Ref<Node> shadowTransform;

  void Play(Vec3 startPos, Vec3 endPos);

 private:
  Routine Fly(Vec3 start, Vec3 end);
};

}  // namespace tavik
