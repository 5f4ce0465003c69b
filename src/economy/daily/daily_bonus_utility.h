#pragma once

namespace tavik {

/// The claim state of the daily bonus, two fields of the player file.
struct DailyBonusUtility {
  static constexpr int kDays = 7;

  /// Once a local calendar day, and never while the clock stands before the last claim.
  static bool Available();
  static int GetCurrentDay();
  static void SaveLastReceiveTimeAsPresent();
  static void IncreaseCurrentDay();
};

}  // namespace tavik
