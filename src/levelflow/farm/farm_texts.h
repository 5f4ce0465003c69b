#pragma once

// The texts of the farm and of its button on the map, one in each language of `kLanguageOrder`.

#include "core/localization/language_order.h"

namespace tavik::FarmTexts {

extern const LanguageTexts kFarm;
extern const LanguageTexts kAnimals;
extern const LanguageTexts kFood;
extern const LanguageTexts kCollect;
extern const LanguageTexts kFarmAnimal;
extern const LanguageTexts kYields;
extern const LanguageTexts kBuy;
extern const LanguageTexts kSell;
extern const LanguageTexts kBiggerFarm;
extern const LanguageTexts kRoomForOne;
extern const LanguageTexts kFree;

}  // namespace tavik::FarmTexts
