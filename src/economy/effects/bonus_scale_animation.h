#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace tavik {

/// A pulse that each trigger starts or prolongs; it stops three seconds after the last one.
class BonusScaleAnimation : public Component {
 public:
  Curve curve;
  float bonusScale = 0.25f;
  float speed = 0.1f;  // a step of the curve each frame
  float superviseExpiredTime = 3;
  float animTime = 0;
  float superviseTime = 0;

  void Trigger();
  bool IsPulsing() const { return pulsing_; }

 private:
  Routine Pulse();
  Routine Supervise();

  bool pulsing_ = false;
  RoutineHandle pulse_;
};

}  // namespace tavik
