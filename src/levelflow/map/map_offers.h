#pragma once

#include <array>

namespace tavik {

/// What the map's entry decision shares with the offers that it opens: the piggy bank's first texts. The
/// bank's panel reads and clears them.
struct MapOffers {
  static inline std::array<bool, 3> piggyBankShowText{};
};

}  // namespace tavik
