#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace tavik {

/// Runs an action later, as a routine of `caller`: not at all if that is deactivated or destroyed first.
/// An empty action is skipped.
struct ExecuteUtility {
  static RoutineHandle ExecuteAfterSeconds(Component* caller, float time, Action action);
  static RoutineHandle ExecuteNextFrame(Component* caller, Action action);

  /// Asks `condition` once a frame, for as long as it takes: `time` is not a limit.
  static RoutineHandle ExecuteWithCondition(Component* caller, float time, std::function<bool()> condition,
                                            Action action);
};

}  // namespace tavik
