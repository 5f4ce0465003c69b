/*
 * Keeps one row of type and sprite for each of four currencies and finds a sprite by scanning
 * them; the table is built on the first call of Instance, so it looks up no sprite before then.
 */
#include "decor/rooms/currency_data_table.h"

namespace tavik {

CurrencyDataTable& CurrencyDataTable::Instance() {
  static CurrencyDataTable table{.data = {
                                     {CurrencyType::Coin, Sprites::Get("ui/coin")},
                                     {CurrencyType::Flower, Sprites::Get("ui/flower")},
                                     {CurrencyType::Star, Sprites::Get("ui/star")},
                                     {CurrencyType::Ads, Sprites::Get("ui/video")},
                                 }};
  return table;
}

const Sprite* CurrencyDataTable::GetCurrencySprite(CurrencyType type) const {
  for (const CurrencyInfo& row : data) {
    if (row.type == type) return row.sprite;
  }
  return nullptr;
}

}  // namespace tavik
