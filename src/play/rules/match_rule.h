#pragma once

#include <cstdlib>

namespace tavik {

inline constexpr int kJokerValue = 100;

/// Whether a card of value `value` may go on a waste top of value `waste`: one rank apart (the king and
/// the ace are neighbours), or either is a joker.
constexpr bool MatchRule(int value, int waste) {
  if (value == kJokerValue || waste == kJokerValue) return true;
  const int apart = value > waste ? value - waste : waste - value;
  return apart == 1 || apart == 12;
}

/// The next value of an up-down card: 0 rises, any other direction falls, wrapping round.
constexpr int NextUpDownValue(int value, int direction) {
  return direction == 0 ? (value + 1) % 13 : (value + 12) % 13;
}

}  // namespace tavik
