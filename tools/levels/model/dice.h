#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

#include "levels/model/card_set.h"

namespace tavik::levels {

// Random choices that are the same with every standard library, which its distributions are not.
class Dice {
 public:
  // Each stream of a seed is a sequence of its own.
  explicit Dice(unsigned seed, unsigned stream = 0) : engine_(std::uint64_t{seed} << 32 | stream) {}

  int Below(int count) { return static_cast<int>(engine_() % count); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  double Fraction() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
  bool Chance(double probability) { return Fraction() < probability; }

  template <typename T>
  T OneOf(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }

  // One card of a set that is not empty.
  int CardOf(CardSet set) {
    Each card(set);
    for (int skip = Below(Count(set)); skip > 0; --skip) ++card;
    return *card;
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace tavik::levels
