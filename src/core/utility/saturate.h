#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tavik {

/// The int nearest to `value`.
constexpr int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// The whole part of `value`, or the int nearest to it. Not-a-number gives 0.
constexpr int Truncate(double value) {
  using Limits = std::numeric_limits<int>;
  if (value != value) return 0;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) {
  return Saturate(std::int64_t{a} + b);
}

/// A balance after a gain or a loss: never below zero, and never wrapped around.
constexpr int AddToBalance(int balance, int change) {
  return std::max(0, SaturatingAdd(balance, change));
}

}  // namespace tavik
