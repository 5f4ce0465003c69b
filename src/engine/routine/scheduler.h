#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace tavik {

/// Wakes waiting routines: in order of due time, then of scheduling, and never in the frame that scheduled
/// them.
class Scheduler {
 public:
  using Task = std::shared_ptr<RoutineTask>;

  void WakeAfter(double seconds, Task task);
  void WakeAfterReal(double seconds, Task task);
  void WakeAtEndOfFrame(Task task);

  void RunDue();
  /// Whether no routine wakes within this many seconds of real time, nor within the game time they make.
  bool IsIdleFor(double seconds) const;
  void RunEndOfFrame();

 private:
  struct Sleeper {
    Task task;
    long long frame;
  };
  using Queue = std::multimap<double, Sleeper>;

  static void RunDue(Queue& queue, double now);

  Queue gameTime_;
  Queue realTime_;
  std::vector<Task> endOfFrame_;
};

}  // namespace tavik
