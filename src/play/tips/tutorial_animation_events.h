#pragma once

#include <array>

#include "engine/particles/particle_system.h"

namespace tavik {

/// The pointing hand of a tip light. Its clip presses once a beat: the finger dips, and at the bottom of
/// the dip the two particle systems burst.
class TutorialAnimationEvents : public Component {
 public:
  static constexpr float kBeat = 1.2f;
  static constexpr float kDipTime = 0.3f;
  static constexpr float kDipDepth = -0.5f;

  Ref<ParticleSystem> FingerParticle1;
  Ref<ParticleSystem> FingerParticle2;

  void OnEnable() override;
  void PlayParticleAnimation();
  void MoveFinger();

 private:
  Routine Clip();
};

}  // namespace tavik
