#pragma once

#include <array>

namespace tavik {

/// The weekly star chest: from Monday to Thursday, the stars of won levels fill it step by step.
struct StarChestEvent {
  static constexpr const char* currentStep = "StarChestStep";

  /// The stars that each of the sixteen steps needs.
  static constexpr std::array starRequire = {6, 9, 12, 12, 15, 15, 20, 20, 25, 25, 25, 30, 30, 35, 35, 40};

  /// Once more than four levels have been won, from Monday to Thursday by the local clock.
  static bool Avalible();

  /// Seconds to the end of the chest's week; zero or less when the countdown is not shown.
  static int GetRemainingTime();

  /// The step that the chest is at, from the preference "StarChestStep"; 16 or more when none is left.
  static int CurrentStep();
  static bool HasStepLeft() { return CurrentStep() < static_cast<int>(starRequire.size()); }

  /// Grants the current step times `multiplier`, shows it in the reward popup, and moves to the next step.
  /// The caller has taken the stars off the bank. With `playReward` false the tiles shrink in place.
  static void ReceiveBonus(int multiplier, bool playReward);

  /// The home's chest button: with enough banked stars, takes them off and grants the step; else opens the
  /// chest's information popup. Answers whether a step was granted.
  static bool ClaimFromHome();
};

}  // namespace tavik
