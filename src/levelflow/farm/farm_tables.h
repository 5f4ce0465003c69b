#pragma once

#include <array>

namespace tavik::Farm {

inline constexpr int kKindCount = 7;

/// Coins for one animal of each kind; a sale pays back a third of it.
inline constexpr std::array<int, kKindCount> kAnimalPrice = {5, 12, 25, 50, 100, 200, 400};

/// Silver that one animal of each kind yields at each collection.
inline constexpr std::array<int, kKindCount> kAnimalProducing = {100, 175, 300, 550, 850, 1250, 1800};

/// Unlocked levels that a kind, and its food, need.
inline constexpr std::array<int, kKindCount> kUnlockLevel = {0, 20, 30, 40, 60, 80, 100};

/// Silver for one meal, on installs up to version 1.29 and after it.
inline constexpr std::array<int, kKindCount> kFoodPriceOld = {50, 55, 60, 65, 70, 75, 80};
inline constexpr std::array<int, kKindCount> kFoodPriceNew = {50, 75, 150, 350, 600, 950, 1450};
inline constexpr float kNewFoodPriceVersion = 1.29f;

/// Capacity steps, by farm level; the last cannot be bought.
inline constexpr std::array<const char*, 10> kCapacityPrice = {"0",   "12",  "25",  "50",  "100",
                                                               "150", "200", "300", "500", "????"};
inline constexpr int kLastFarmLevel = 9;

/// The highest an animal's feet stand on the farm, in its space: on the meadow, below the fence.
inline constexpr int kMeadowTop = 90;

/// The art of each kind, in price order.
inline constexpr std::array<const char*, kKindCount> kKindName = {"chicken", "sheep",  "dog",  "cow",
                                                                  "horse",   "alpaca", "panda"};

inline int SellPrice(int kind) {
  return kAnimalPrice[kind] / 3;
}

}  // namespace tavik::Farm
