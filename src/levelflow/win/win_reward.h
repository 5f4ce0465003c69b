#pragma once

#include <array>

namespace tavik {

/// Coins for each star of a won level, before the weekend and the video multiply them.
inline constexpr int kCoinsPerStar = 50;

inline constexpr int CoinReward(int stars, int weekendMultiplier) {
  return stars * weekendMultiplier * kCoinsPerStar;
}

/// What a rewarded video multiplies the coins of a win by, drawn from a roll of 0 to 9.
struct VideoBonus {
  float multiplier;
  const char* label;
};

constexpr VideoBonus VideoBonusOf(int roll) {
  if (roll <= 2) return {2.5f, "Bonus 150%"};
  if (roll < 5) return {4, "Bonus 300%"};
  return {3, "Bonus 200%"};
}
inline constexpr int kVideoBonusRolls = 10;

/// The numbers of won levels that unlock the next theme.
inline constexpr std::array kThemeGoals = {20, 50, 100, 200};

/// The first goal that is at least `lastLevelPlay`, or -1 once all are passed.
constexpr int ThemeGoalFor(int lastLevelPlay) {
  for (const int goal : kThemeGoals) {
    if (goal >= lastLevelPlay) return goal;
  }
  return -1;
}

}  // namespace tavik
