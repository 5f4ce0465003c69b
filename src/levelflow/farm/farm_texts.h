#pragma once

// The names of the texts of the farm and of its button on the map in `data/older_texts.json`.

#include <vector>

#include "core/localization/older_text.h"

namespace tavik::FarmTexts {

inline constexpr OlderText kFarm{"farm.farm"};
inline constexpr OlderText kAnimals{"farm.animals"};
inline constexpr OlderText kFood{"farm.food"};
inline constexpr OlderText kCollect{"farm.collect"};
inline constexpr OlderText kFarmAnimal{"farm.farm_animal"};
inline constexpr OlderText kYields{"farm.yields"};
inline constexpr OlderText kBuy{"farm.buy"};
inline constexpr OlderText kSell{"farm.sell"};
inline constexpr OlderText kBiggerFarm{"farm.bigger_farm"};
inline constexpr OlderText kRoomForOne{"farm.room_for_one"};
inline constexpr OlderText kFree{"farm.free"};

/// Every name above, for the check that the table holds them all.
std::vector<OlderText> All();

}  // namespace tavik::FarmTexts
