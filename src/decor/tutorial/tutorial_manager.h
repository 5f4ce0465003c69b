#pragma once

#include <deque>
#include <memory>

#include "core/utility/singleton.h"
#include "decor/tutorial/tutorial_task.h"

namespace tavik {

/// Runs the tutorial's tasks one at a time, in the order in which they were queued. It lives across scene
/// loads, and nothing of it is saved.
class TutorialManager : public PersistentSingleton<TutorialManager> {
 public:
  std::deque<std::shared_ptr<TutorialTask>> taskQueue;  // after the current one
  std::shared_ptr<TutorialTask> currentTask;
  bool isOnExitTime = false;

  void AddTask(std::shared_ptr<TutorialTask> task);
  void ClearTask();
  /// Clears the queue when there is one, and makes none.
  static void ClearIfAny() {
    if (instance) instance->ClearTask();
  }

  void Update() override;

 private:
  void TakeNext();

  /// Counts the clears, so that a delayed call made before one does nothing after it.
  int generation_ = 0;
};

}  // namespace tavik
