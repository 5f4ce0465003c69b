/*
 * Lists the animations and timings of each kind of farm animal, which Animal looks up through
 * MovesOf for every step and meal. Kinds that give no `eatSeconds` eat for the default 2.5
 * seconds.
 */
#include "levelflow/farm/animal_moves.h"

namespace tavik::Farm {
namespace {

// With `drawsChoices` set, BeginMove takes only `collect` from here; the clips for the other two
// states are named in its own branch.
const KindMoves kChicken = {
    .producing = {.walk = "chicken_walk"},
    .collect = {.poses = {{"chicken_stand"}}, .factor = 0.5f},
    .hungry = {.walk = "chicken_walk"},
    .eat = {{"chicken_set_up", false}, {"chicken_eat", true, true}},
    .eatSeconds = 5.5f,
    .drawsChoices = true,
};

const KindMoves kSheep = {
    .producing = {.walk = "sheepWalk"},
    .collect = {.poses = {{"sheepStand", true, true}}, .factor = 0.25f},
    .hungry = {.poses = {{"sheepHangry"}}, .factor = 0.25f},
    .eat = {{"sheepStandEat"}},
};

const KindMoves kDog = {
    .producing = {.walk = "dog_walk3"},
    .collect = {.poses = {{"dog_happy"}}, .factor = 1.0f / 6},
    .hungry = {.poses = {{"dog_hungry"}}, .factor = 0.25f},
    .eat = {{"dog_eat"}},
};

const KindMoves kCow = {
    .producing = {.walk = "cowsWalk"},
    .collect = {.poses = {{"cowsStand", true, true}}, .factor = 0.2f},
    .hungry = {.poses = {{"cowsHangry"}}, .factor = 0.2f},
    .eat = {{"cowsStandEat"}},
};

const KindMoves kHorse = {
    .producing = {.walk = "horse_walk"},
    .collect = {.poses = {{"horse_stand", true, true}}, .factor = 0.25f},
    .hungry = {.poses = {{"horse_hungry", true, true}}, .factor = 0.25f},
    .eat = {{"horse_eat"}},
};

// The one kind that walks while ready to collect, so no factor applies there.
const KindMoves kAlpaca = {
    .producing = {.walk = "alpaca_walk_eat"},
    .collect = {.walk = "alpaca_walk"},
    .hungry = {.poses = {{"alpaca_come_back", true, true}}, .factor = 0.25f},
    .eat = {{"alpaca_eat"}},
};

// Both collect poses are queued: the first waits for the current clip and plays once, then the
// second loops.
const KindMoves kPanda = {
    .producing = {.walk = "panda_walk"},
    .collect = {.poses = {{"panda_hungry1", false, true}, {"panda_hungry2", true, true}}, .factor = 0.25f},
    .hungry = {.poses = {{"panda_hungry3", true, true}}, .factor = 0.25f},
    .eat = {{"panda_hungry3"}},
};

}  // namespace

// The order of this list is the kind number, 0 to 6, and the index is not checked. A new kind
// needs its entry at its own number.
const KindMoves& MovesOf(int kind) {
  static const KindMoves* const kKinds[kKindCount] = {&kChicken, &kSheep,  &kDog,  &kCow,
                                                      &kHorse,   &kAlpaca, &kPanda};
  return *kKinds[kind];
}

}  // namespace tavik::Farm
