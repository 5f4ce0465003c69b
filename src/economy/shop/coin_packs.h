#pragma once

#include <array>

namespace tavik {

/// What each coin pack gives. The price and the name are the store's.
struct CoinPack {
  const char* product;
  int coins;
  int tool;
  int toolUnits;
  const char* analyticsEvent;
};

inline constexpr std::array<CoinPack, 3> kCoinStorePacks = {{
    {"coinpackage1", 5000, 3, 1, "iap_pack_1"},
    {"coinpackage2", 7500, 4, 2, "iap_pack_2"},
    {"coinpackage3", 15000, 5, 3, "iap_pack_3"},
}};

}  // namespace tavik
