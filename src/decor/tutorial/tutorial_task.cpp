/*
 * Carries a tutorial step through its states: the manager asks ShouldBePending, calls Start after
 * the delay, and the gesture ends the step through Trigger. Each derived Start connects the
 * gesture's listeners, and the matching Finish clears them. Both call the base first, which sets
 * the flags that the manager polls.
 */
#include "decor/tutorial/tutorial_task.h"

#include <cmath>
#include <numbers>

#include "decor/tutorial/tutorial_manager.h"

namespace tavik {

void TutorialTask::Queue(std::shared_ptr<TutorialTask> task) {
  TutorialManager::Instance().AddTask(std::move(task));
}

bool TutorialTask::ShouldBePending() {
  pending = true;
  if (Predicate) {
    pending = Predicate();
    if (!pending) return false;
  }
  // Reached once per task, since the manager stops asking when `pending` stays true.
  if (OnPredicateTrue) OnPredicateTrue();
  return pending;
}

void TutorialTask::Start() {
  pending = false;
  active = true;
  if (OnStart) OnStart();
}

void TutorialTask::Finish() {
  active = false;
  finish = true;
}

void TutorialTask::Trigger() {
  // A gesture before the start or after the finish is ignored.
  if (!active) return;
  if (OnTrigger) OnTrigger();
  Finish();
}

void PressButtonTask::Start() {
  TutorialTask::Start();
  if (triggerButton) triggerButton->onClick.Connect([this] { Trigger(); });
}

void PressButtonTask::Finish() {
  TutorialTask::Finish();
  // Steps share the overlay's button, so this one's listener must be gone before the next
  // connects.
  if (triggerButton) triggerButton->onClick.Clear();
}

void TouchTask::Start() {
  TutorialTask::Start();
  if (touchedPanel) touchedPanel->onPointerDown.Connect([this](const PointerEvent&) { Trigger(); });
}

void TouchTask::Finish() {
  TutorialTask::Finish();
  if (touchedPanel) touchedPanel->Clear();
}

bool MoveTask::IsAcceptedDrag(Vec2 position) const {
  // Squared lengths are compared: with a limit of 30, a press exactly 30 away still counts, while
  // a drag must be longer than its minimum.
  const Vec2 fromStart = beginTouchLocation - startLocation;
  if (glm::dot(fromStart, fromStart) > maxBeginTouchDistance * maxBeginTouchDistance) return false;

  const Vec2 drag = position - beginTouchLocation;
  if (glm::dot(drag, drag) <= mininumDragMagnitude * mininumDragMagnitude) return false;

  float angle = std::atan2(drag.y, drag.x) * 180 / std::numbers::pi_v<float>;
  // Brings atan2's range to 0 to 360: a drag of (0, -50) is -90, becomes 270 and counts as Bottom.
  // An exact diagonal such as 135 is neither Top nor Left.
  if (angle < 0) angle += 360;
  switch (side) {
    case Side::Top:
      return angle > 45 && angle < 135;
    case Side::Left:
      return angle > 135 && angle < 225;
    case Side::Bottom:
      return angle > 225 && angle < 315;
    case Side::Right:
      return true;  // any direction will do
  }
  return false;
}

void MoveTask::Start() {
  TutorialTask::Start();
  if (!touchedPanel) return;
  touchedPanel->onPointerDown.Connect(
      [this](const PointerEvent& event) { beginTouchLocation = event.position; });
  touchedPanel->onDrag.Connect([this](const PointerEvent& event) {
    if (active && IsAcceptedDrag(event.position)) Trigger();
  });
}

void MoveTask::Finish() {
  TutorialTask::Finish();
  if (touchedPanel) touchedPanel->Clear();
}

}  // namespace tavik
