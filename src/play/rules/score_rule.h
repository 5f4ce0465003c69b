#pragma once

namespace tavik {

/// The points of one table pick. `combo` is the combo after the pick, `blueCollected` the blue cards
/// collected including this one, `goldBefore` the gold cards collected before this one.
constexpr int PickScore(bool gold, int combo, int blueCollected, int goldBefore) {
  const int factor = blueCollected > 0 ? 2 : 1;
  if (gold) return factor * (1000 + 500 * goldBefore);
  return factor * 50 * (combo + 1);
}

/// The points of a card that the magic wand takes.
constexpr int WandScore(bool gold, int combo) {
  return gold ? 2000 : 50 * (combo + 1);
}

// What the cards left at a win are worth.
inline constexpr int kTableCardLeftPoints = 300;
inline constexpr int kTableJokerLeftPoints = 2000;
inline constexpr int kBossJokerLeftPoints = 2000;
inline constexpr int kHandCardLeftPoints = 300;

/// The stars that a score earns: one from a third of the target, two from 5/3 of it, three from 17/6. A
/// level without a target score gives three.
constexpr int StarsForScore(int score, int targetScore) {
  if (targetScore <= 0) return 3;
  const float share = static_cast<float>(score) / (static_cast<float>(targetScore) * 10.0f / 3.0f);
  if (share >= 0.85f) return 3;
  if (share >= 0.5f) return 2;
  if (share >= 0.1f) return 1;
  return 0;
}

}  // namespace tavik
