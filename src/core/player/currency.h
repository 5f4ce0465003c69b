#pragma once

namespace tavik {

/// What a piece of decor is paid with. The numbers are stored in the rooms' data.
enum class CurrencyType { None = 0, Coin = 125, Flower = 256, Star = 312, Ads = 543 };

struct Currency {
  CurrencyType type = CurrencyType::Coin;
  int value = 0;
};

}  // namespace tavik
