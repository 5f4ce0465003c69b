/*
 * Gathers the farm's text names into one vector, in their declared order.
 */
#include "levelflow/farm/farm_texts.h"

namespace tavik::FarmTexts {

std::vector<OlderText> All() {
  return {kFarm, kAnimals, kFood,       kCollect,    kFarmAnimal, kYields,
          kBuy,  kSell,    kBiggerFarm, kRoomForOne, kFree};
}

}  // namespace tavik::FarmTexts
