/*
 * Lays out the course of the levels from their numbers. Two tables fix which levels are hard and
 * where each feature first appears. PlanLevel combines them with dice into a size, a target win
 * rate and a set of features, while AllowedWinRate gives the band for that rate. The rolls come in
 * a fixed order, so reordering them changes the plans that a seed yields.
 */
#include "levels/maker/plan.h"

#include <algorithm>
#include <cmath>

#include "levels/model/level_file.h"

namespace tavik::levels {
namespace {

constexpr int kLastEasyLevel = 15;

// The levels that the game marks as hard.
constexpr int kHardLevels[] = {16,  19,  25,  31,  35,  38,  44,  50,  56,  60,  62,  63,  68,  69,  70,
                               75,  78,  79,  85,  88,  92,  95,  100, 105, 109, 111, 118, 119, 126, 132,
                               133, 135, 136, 138, 141, 146, 148, 151, 156, 161, 162, 170, 178, 183, 187,
                               190, 197, 199, 210, 220, 229, 230, 234, 241, 245, 247, 260, 268, 269, 272,
                               285, 288, 290, 298, 299, 309, 310, 316, 321, 325, 328, 333, 338, 343, 353,
                               363, 365, 369, 376, 381, 384, 389, 392, 394, 403, 411, 413, 414};

struct Entrance {
  int level;
  Feature feature;
};

constexpr Entrance kEntrances[] = {
    {8, Feature::Joker},        {11, Feature::Lock},  {17, Feature::Save},    {21, Feature::UpDown},
    {27, Feature::Blue},        {34, Feature::Combo}, {41, Feature::Bandage}, {52, Feature::Vine},
    {65, Feature::Chain},       {73, Feature::Leaf},  {82, Feature::Kelp},    {97, Feature::MossUpDown},
    {113, Feature::VineUpDown},
};

// A feature comes alone in its first level and the next, and after that in mixtures.
std::vector<Feature> ChooseFeatures(int number, Dice& dice) {
  std::vector<Feature> known;
  for (const auto& [level, feature] : kEntrances) {
    if (number == level || number == level + 1) return {feature};
    if (number > level) known.push_back(feature);
  }

  // Repeated entries are weights: below level 30, no feature comes up one time in three.
  const int count = number < 30    ? dice.OneOf({0, 1, 1})
                    : number < 120 ? dice.OneOf({0, 1, 1, 2, 2, 2})
                                   : dice.OneOf({0, 1, 2, 2, 2, 3, 3, 3, 3, 4});
  std::vector<Feature> chosen;
  // Taking the pick out of `known` keeps a feature from coming twice. The loop ends early when few
  // are known, as before level 8, where none is.
  while (std::ssize(chosen) < count && !known.empty()) {
    const auto pick = known.begin() + dice.Below(known.size());
    chosen.push_back(*pick);
    known.erase(pick);
  }
  return chosen;
}

}  // namespace

bool IsHard(int number) {
  // Binary search needs kHardLevels in ascending order; a number added out of place could be
  // missed.
  return std::ranges::binary_search(kHardLevels, number);
}

bool IsAlwaysFixed(int number) {
  return number <= 5 || number == 17;
}

bool IsHandMade(int number) {
  return IsAlwaysFixed(number) || number == 34;
}

WinRateBand AllowedWinRate(int number) {
  if (number <= kLastEasyLevel || IsAlwaysFixed(number)) return {0.75, 1};
  return IsHard(number) ? WinRateBand{0.20, 0.40} : WinRateBand{0.45, 0.85};
}

Plan PlanLevel(int number, Dice& dice) {
  const double progress = static_cast<double>(number) / kLevelCount;
  const double swing = 2 * dice.Fraction() - 1;

  Plan plan{.number = number, .features = ChooseFeatures(number, dice)};
  plan.introduces = std::ranges::count(kEntrances, number, &Entrance::level) > 0;

  // At progress 0.25 and swing 0 this is 11 + 14 = 25, which becomes 20 on a level that introduces
  // a feature and 28 on a hard one.
  const double size = (11 + 28 * std::sqrt(progress)) * (1 + 0.25 * swing);
  plan.size = static_cast<int>(size * (plan.introduces ? 0.8 : IsHard(number) ? 1.15 : 1));

  if (number <= kLastEasyLevel) {
    plan.winRate = 0.9 - 0.005 * number;
  } else if (plan.introduces) {
    plan.winRate = 0.81;
  } else if (IsHard(number)) {
    plan.winRate = 0.36 - 0.13 * progress;
  } else {
    // An ordinary level right after a hard one is eased. The sum stays within the band of 0.45 to
    // 0.85: at progress 1 and swing 1, without respite, it is 0.78 - 0.26 - 0.03 = 0.49.
    const double respite = IsHard(number - 1) ? 0.04 : 0;
    plan.winRate = 0.78 - 0.26 * std::pow(progress, 0.8) - 0.03 * swing + respite;
  }
  return plan;
}

}  // namespace tavik::levels
