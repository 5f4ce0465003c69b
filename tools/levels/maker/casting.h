#pragma once

#include "levels/maker/plan.h"
#include "levels/model/level_file.h"

namespace tavik::levels {

// Decides which cards of a mounted layout are gold, special and face down. The gold cards are placed
// so that about `depth` of the table (0 to 1) must be cleared. The result may break the rules of
// `CardFault`; false when a feature found no room.
bool CastCards(LevelFile& level, const Plan& plan, double depth, Dice& dice);

}  // namespace tavik::levels
