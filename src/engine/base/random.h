#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace tavik {

/// The game's one source of chance. A seed gives the same numbers on every machine.
class Random {
 public:
  static void Seed(std::uint64_t seed);

  /// From `min` up to but not including `max`; `min` when they are equal.
  static int Range(int min, int max);
  /// From `min` to `max`, both included.
  static float Range(float min, float max);
  /// From 0 to 1, both included.
  static float Value();

  /// One element of a list that is not empty.
  template <typename List>
  static const auto& Pick(const List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

  template <typename List>
  static void Shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
      std::swap(list[last], list[Range(0, last + 1)]);
    }
  }
};

}  // namespace tavik
