/*
 * Runs coroutines that may wait inside one another as a single task. A wait parks the innermost
 * frame in the task and gives the task to the scheduler; `Resume` goes on from that frame.
 */
#include "engine/routine/routine.h"

#include "engine/scene/world.h"

namespace tavik {

Routine::Frame Routine::await_suspend(Frame caller) {
  // The inner routine joins its caller's task, so its own waits park there. Returning its frame
  // starts it at once, and its end resumes `caller`.
  frame_.promise().task = caller.promise().task;
  frame_.promise().caller = caller;
  return frame_;
}

void Routine::Discard() {
  if (frame_) std::exchange(frame_, {}).destroy();
}

RoutineTask::RoutineTask(Routine routine) : routine_(std::move(routine)), resumeAt_(routine_.frame_) {
  routine_.frame_.promise().task = this;
}

void RoutineTask::Resume() {
  if (stopped_) return;

  executing_ = true;
  resumeAt_.resume();
  executing_ = false;
  // `done` asks the outermost routine; the end of an inner one does not end the task.
  if (stopped_ || routine_.frame_.done()) Stop();
}

void RoutineTask::Stop() {
  stopped_ = true;
  // A running frame cannot be destroyed, so `Resume` discards it once control is back.
  if (!executing_) routine_.Discard();
}

std::shared_ptr<RoutineTask> RoutineTask::Park(Routine::Frame frame) {
  RoutineTask& task = *frame.promise().task;
  task.resumeAt_ = frame;
  return task.shared_from_this();
}

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && task->IsRunning();
}

void RoutineHandle::Stop() {
  if (const auto task = task_.lock()) task->Stop();
}

Routine RoutineHandle::operator co_await() const {
  // The handle is copied because the routine outlives this call.
  return Until([handle = *this] { return !handle.IsRunning(); });
}

void Seconds::await_suspend(Routine::Frame frame) const {
  World::Get().scheduler().WakeAfter(seconds, RoutineTask::Park(frame));
}

void RealSeconds::await_suspend(Routine::Frame frame) const {
  World::Get().scheduler().WakeAfterReal(seconds, RoutineTask::Park(frame));
}

void EndOfFrame::await_suspend(Routine::Frame frame) const {
  World::Get().scheduler().WakeAtEndOfFrame(RoutineTask::Park(frame));
}

}  // namespace tavik
