#pragma once

#include <array>

namespace tavik {

/// The weekly star chest: from Monday to Thursday, the stars of won levels fill it step by step.
struct StarChestEvent {
  /// The stars that each of the sixteen steps needs.
  static constexpr std::array starRequire = {6, 9, 12, 12, 15, 15, 20, 20, 25, 25, 25, 30, 30, 35, 35, 40};

  /// Once more than four levels have been won, from Monday to Thursday by the local clock.
  static bool Avalible();

  /// The step that the chest is at, from the preference "StarChestStep"; 16 or more when none is left.
  static int CurrentStep();
  static bool HasStepLeft() { return CurrentStep() < static_cast<int>(starRequire.size()); }
};

}  // namespace tavik
