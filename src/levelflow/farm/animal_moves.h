#pragma once

#include <vector>

#include "levelflow/farm/farm_tables.h"

namespace tavik::Farm {

/// One animation of a state's step: set at once, or queued after the current one.
struct Pose {
  const char* animation;
  bool loop = true;
  bool queue = false;
};

/// What an animal does for one step of its wandering in one state. A walk plays `walk` while it moves;
/// otherwise it holds its poses for the walk's time times `factor`.
struct StateMove {
  const char* walk = nullptr;
  std::vector<Pose> poses;
  float factor = 1;
};

struct KindMoves {
  StateMove producing;
  StateMove collect;
  StateMove hungry;
  /// The eating routine: poses, then how long it eats.
  std::vector<Pose> eat;
  float eatSeconds = 2.5f;
  /// The chicken draws a number each step, and chooses among several things to do.
  bool drawsChoices = false;
};

const KindMoves& MovesOf(int kind);

}  // namespace tavik::Farm
