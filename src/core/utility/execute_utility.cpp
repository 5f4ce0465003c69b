/*
 * Wraps each delayed action in a routine started on the caller, which must not be null. The
 * coroutines take their arguments by value, so these live on across the waits.
 */
#include "core/utility/execute_utility.h"

namespace tavik {
namespace {

Routine RunAfter(float seconds, Action action) {
  co_await Seconds(seconds);
  if (action) action();
}

// The condition is asked before the first wait, so one that already holds runs the action without
// waiting for another frame.
Routine RunWhen(std::function<bool()> condition, Action action) {
  while (!condition()) co_await NextFrame();
  if (action) action();
}

}  // namespace

RoutineHandle ExecuteUtility::ExecuteAfterSeconds(Component* caller, float time, Action action) {
  return caller->StartRoutine(RunAfter(time, std::move(action)));
}

RoutineHandle ExecuteUtility::ExecuteNextFrame(Component* caller, Action action) {
  return ExecuteAfterSeconds(caller, 0, std::move(action));
}

RoutineHandle ExecuteUtility::ExecuteWithCondition(Component* caller, float /*time*/,
                                                   std::function<bool()> condition, Action action) {
  return caller->StartRoutine(RunWhen(std::move(condition), std::move(action)));
}

}  // namespace tavik
