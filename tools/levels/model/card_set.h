#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace tavik::levels {

// A set of table cards, one bit for each, by creation order.
using CardSet = std::uint64_t;

inline constexpr int kMaxTableCards = 64;

constexpr CardSet Only(int card) {
  return CardSet{1} << card;
}

constexpr bool Has(CardSet set, int card) {
  return (set & Only(card)) != 0;
}

constexpr int Count(CardSet set) {
  return std::popcount(set);
}

// The cards of a set in ascending order: `for (int card : Each(set))`.
struct Each {
  CardSet rest;

  // Written out, for the clang of clang-tidy, which makes no aggregate from parentheses.
  constexpr explicit Each(CardSet set) : rest(set) {}

  Each begin() const { return *this; }
  Each end() const { return Each(0); }
  int operator*() const { return std::countr_zero(rest); }
  void operator++() { rest &= rest - 1; }
  bool operator==(const Each&) const = default;
};

// For each card, the cards that must go before it.
using Precedence = std::vector<CardSet>;

// Adds what must go before those, and so on.
inline Precedence Closure(Precedence before) {
  for (std::size_t via = 0; via < before.size(); ++via) {
    for (CardSet& set : before) {
      if (Has(set, via)) set |= before[via];
    }
  }
  return before;
}

}  // namespace tavik::levels
