/*
 * Takes the current task from waiting through its start to its finish, one look per update. After
 * the exit time the next task follows. Both delays go through Invoke, and their callbacks compare
 * generations first.
 */
#include "decor/tutorial/tutorial_manager.h"

#include "engine/scene/time.h"

namespace tavik {

void TutorialManager::AddTask(std::shared_ptr<TutorialTask> task) {
  taskQueue.push_back(std::move(task));
  // A finished task stays current during its exit time, so one added then waits in the queue.
  if (taskQueue.size() == 1 && !currentTask) TakeNext();
}

void TutorialManager::ClearTask() {
  taskQueue.clear();
  currentTask.reset();
  isOnExitTime = false;
  ++generation_;
}

void TutorialManager::TakeNext() {
  currentTask = taskQueue.front();
  taskQueue.pop_front();
}

void TutorialManager::Update() {
  if (!currentTask) return;
  TutorialTask& task = *currentTask;
  if (task.active) task.Update(Time::Delta());

  if (task.finish && !isOnExitTime) {
    if (taskQueue.empty()) {
      currentTask.reset();
      return;
    }
    isOnExitTime = true;
    Invoke(task.exitTime, [this, generation = generation_] {
      if (generation != generation_) return;
      isOnExitTime = false;
      if (!taskQueue.empty()) TakeNext();
    });
    return;
  }

  // A true answer leaves `pending` set, so the start is scheduled only once.
  if (!task.pending && !task.active && !task.finish && task.ShouldBePending()) {
    Invoke(task.startTime, [this, generation = generation_, started = currentTask] {
      if (generation != generation_ || currentTask != started) return;
      started->Start();
    });
  }
}

}  // namespace tavik
