/*
 * Runs a component's routines and delayed calls, and turns changes of its state into hooks. Both
 * kinds of work start in Launch but are tracked in separate lists, so either can be stopped alone.
 * CreateIfDue has to come before RefreshRunning, because a component that is not created never
 * counts as running.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/scene/world.h"

namespace tavik {
namespace {

Routine CallAfter(float delay, Action action) {
  co_await Seconds(delay);
  if (action) action();
}

Routine CallRepeatedly(float delay, float interval, Action action) {
  // Counting from the due time and not from the frame keeps the calls from drifting.
  for (double due = Time::Now() + delay;; due += interval) {
    // With a delay of 1 and an interval of 0.5, a call made late at 1.01 is followed by a wait of
    // 0.49, so the next is still due at 1.5.
    co_await Seconds(due - Time::Now());
    action();
  }
}

void StopAll(std::vector<RoutineHandle>& list) {
  // The list is moved out before the loop, so changes to the member meanwhile cannot disturb the
  // iteration.
  for (RoutineHandle& routine : std::exchange(list, {})) routine.Stop();
}

}  // namespace

Component::~Component() {
  StopAllRoutines();
  CancelInvokes();
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshRunning();
}

bool Component::IsAwake() const {
  return node_->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Launch(std::move(routine), routines_);
}

void Component::StopAllRoutines() {
  StopAll(routines_);
}

RoutineHandle Component::Invoke(float delay, Action action) {
  return Launch(CallAfter(delay, std::move(action)), invokes_);
}

RoutineHandle Component::InvokeRepeating(float delay, float interval, Action action) {
  return Launch(CallRepeatedly(delay, interval, std::move(action)), invokes_);
}

void Component::CancelInvokes() {
  StopAll(invokes_);
}

RoutineHandle Component::Launch(Routine routine, std::vector<RoutineHandle>& list) {
  // On an inactive node the caller gets an empty handle and the routine is dropped unrun.
  if (!IsAwake()) return {};

  // Finished handles are cleared at each launch, which keeps the list from growing with every
  // routine ever started.
  std::erase_if(list, [](const RoutineHandle& each) { return !each.IsRunning(); });
  const auto task = std::make_shared<RoutineTask>(std::move(routine));
  // Listed before the first resume, so that a stop-all call from the routine's opening stretch
  // covers it too.
  list.emplace_back(task);
  task->Resume();
  return RoutineHandle(task);
}

void Component::CreateIfDue() {
  if (created_ || !IsAwake()) return;
  created_ = true;
  OnCreate();
}

void Component::RefreshRunning() {
  const bool running = created_ && enabled_ && IsAwake();
  if (running == running_) return;

  // The flag changes before the hook, so disabling the component inside OnEnable registers as a
  // change and calls OnDisable.
  running_ = running;
  if (running) {
    World::Get().Enlist(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

}  // namespace tavik
