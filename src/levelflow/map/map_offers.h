#pragma once

#include <array>

namespace tavik {

/// What the map's entry decision shares with the offers that it opens: the piggy bank's first texts, and
/// whether the cross-promotion has a picture ready. The offers' panels read and write these.
struct MapOffers {
  static inline std::array<bool, 3> piggyBankShowText{};
  static inline bool downloadIsLoaded = false;
};

}  // namespace tavik
