#pragma once

#include <vector>

#include "levels/model/dice.h"

// The course of the game: how large and how hard each level is, and what it holds.
namespace tavik::levels {

enum class Feature {
  Joker,
  Lock,
  Save,
  UpDown,
  Blue,
  Combo,
  Bandage,
  Vine,
  Chain,
  Leaf,
  Kelp,
  MossUpDown,
  VineUpDown
};

struct Plan {
  int number = 0;
  int size = 0;
  double winRate = 0;
  std::vector<Feature> features;
  bool introduces = false;  // Its one feature is new to the player.
};

struct WinRateBand {
  double low = 0;
  double high = 0;

  bool Holds(double rate) const { return rate >= low && rate <= high; }
};

bool IsHard(int number);

// The tutorial levels and the first five, whose layouts and deals are written by hand.
bool IsHandMade(int number);

// The levels that the game deals alike every time.
bool IsAlwaysFixed(int number);

// How often the plain player may win the level.
WinRateBand AllowedWinRate(int number);

Plan PlanLevel(int number, Dice& dice);

}  // namespace tavik::levels
