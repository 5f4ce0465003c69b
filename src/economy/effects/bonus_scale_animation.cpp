/*
 * Runs two routines per pulse: one scales the node every frame, the other stops it once no trigger
 * has come for the set time.
 */
#include "economy/effects/bonus_scale_animation.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace tavik {

void BonusScaleAnimation::Trigger() {
  // Restarting the clock is what prolongs a running pulse.
  superviseTime = 0;
  if (!pulsing_) {
    pulsing_ = true;
    pulse_ = StartRoutine(Pulse());
    StartRoutine(Supervise());
  }
  // Folds the second half back: 0.7 becomes 0.3 and a finished 1 becomes 0, so the curve has room
  // to play again.
  if (animTime >= 0.5f) animTime = 1 - animTime;
}

Routine BonusScaleAnimation::Pulse() {
  while (true) {
    animTime = std::min(animTime + speed, 1.0f);
    node().SetLocalScale(1 + curve(animTime) * bonusScale);
    co_await NextFrame();
  }
}

Routine BonusScaleAnimation::Supervise() {
  while (superviseTime <= superviseExpiredTime) {
    co_await NextFrame();
    superviseTime += Time::Delta();
  }
  pulse_.Stop();
  pulsing_ = false;
}

}  // namespace tavik
