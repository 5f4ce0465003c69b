#pragma once

#include <vector>

#include "core/player/currency.h"
#include "engine/render/sprite.h"

namespace tavik {

/// The picture shown beside a price of each kind.
class CurrencyDataTable {
 public:
  struct CurrencyInfo {
    CurrencyType type = CurrencyType::None;
    const Sprite* sprite = nullptr;
  };

  std::vector<CurrencyInfo> data;

  static CurrencyDataTable& Instance();

  /// Null when no row has the kind.
  const Sprite* GetCurrencySprite(CurrencyType type) const;
};

}  // namespace tavik
