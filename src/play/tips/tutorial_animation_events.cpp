#include "play/tips/tutorial_animation_events.h"

#include "engine/tween/tweens.h"

namespace tavik {

void TutorialAnimationEvents::OnEnable() {
  StartRoutine(Clip());
}

Routine TutorialAnimationEvents::Clip() {
  while (true) {
    MoveFinger();
    co_await Seconds(2 * kDipTime);
    PlayParticleAnimation();
    co_await Seconds(kBeat - 2 * kDipTime);
  }
}

void TutorialAnimationEvents::PlayParticleAnimation() {
  if (FingerParticle1) FingerParticle1->Play();
  if (FingerParticle2) FingerParticle2->Play();
}

// The hand goes to its rest, then dips half a unit as if it pressed.
void TutorialAnimationEvents::MoveFinger() {
  Node& hand = node();
  KillTweens(hand);
  Sequence(hand)
      .Append(TweenLocalMoveY(hand, 0, kDipTime))
      .Append(TweenLocalMoveY(hand, kDipDepth, kDipTime));
}

}  // namespace tavik
