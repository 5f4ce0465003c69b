#pragma once

#include <array>
#include <vector>

namespace tavik {

/// What a coin pack of the card scene's shop gives besides its coins. Boosters come before the coins, lives
/// after them. Tool -1 is the undo.
struct ShopPackGoods {
  struct Units {
    int tool;
    int count;
  };
  const char* product;
  int coins;
  std::vector<Units> before;
  int livesAfter;
  const char* position;
  const char* analyticsEvent;
};

inline const std::array<ShopPackGoods, 5>& GoldShopPacks() {
  static const std::array<ShopPackGoods, 5> packs = {{
      {"coinpackage1", 5000, {{3, 1}}, 0, "PopupGoldShop", "iap_pack_1"},
      {"coinpackage2", 7500, {{4, 2}}, 0, "PopupGoldShop", "iap_pack_2"},
      {"coinpackage3", 15000, {{5, 3}}, 0, "PopupGoldShop", "iap_pack_3"},
      {"coinpackage4", 10000, {{0, 10}}, 5, "PopupGoldShop", "iap_pack_4"},
      {"coinpackage5",
       20000,
       {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {-1, 2}},
       0,
       "gold_shop",
       "iap_pack_5"},
  }};
  return packs;
}

}  // namespace tavik
