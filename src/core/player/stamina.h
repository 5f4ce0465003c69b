#pragma once

#include <string>

namespace tavik {

/// The player's lives. They come back one by one up to the maximum; rewards may take them above it.
struct Stamina {
  static constexpr int MaxStaminaCount = 5;
  static constexpr int kReducedFillDuration = 300;  // once the shorter cooldown has been bought
  static inline int StaminaFillDuration = 1200;     // seconds for one life

  int count = MaxStaminaCount;
  std::string lastTimeAdded;          // UTC: the next life is counted from here
  std::string lastTimeInfinityAdded;  // UTC: the start of the unlimited window
  int infinityTime = 0;               // the window's length in seconds, -1 once it has run out

  /// Gives or takes lives. None are taken during the unlimited window, unless `ignoreInfinity`.
  void Add(int add, bool ignoreInfinity);

  /// Credits the lives that have come due, and returns the seconds until the next one (0 when full).
  int GetRemainingTime();

  /// For a display whose count-down has run out: gives a life and restarts the clock.
  void OnRemainingTimeZero();

  /// Opens an unlimited window, or lengthens the one that is open.
  void AddInfinity(int timeInSec);

  /// Seconds left of the unlimited window, 0 when there is none.
  int GetInfinityRemainingTime();

  /// Whether a level may be started. Lives that have come due are not credited here.
  bool Available() { return GetInfinityRemainingTime() > 0 || count > 0; }
  bool IsFull() const { return count >= MaxStaminaCount; }

  bool operator==(const Stamina&) const = default;
};

}  // namespace tavik
