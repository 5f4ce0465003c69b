/*
 * Follows one press from down to up and tells the nodes that were picked when it began. The press
 * and the drag may belong to different nodes, each held by a reference that is tested before use.
 * Every ending goes through Cancel, which sends the pointer-up before the end of the drag; a click
 * comes last.
 */
#include "engine/input/pointer_dispatcher.h"

#include <utility>

#include "engine/input/picker.h"

namespace tavik {
namespace {

using Hook = void (PointerHandler::*)(const PointerEvent&);

void Tell(const Ref<Node>& node, Gesture gesture, Hook hook, PointerEvent event) {
  if (!node) return;
  for (PointerHandler* handler : HandlersOn(*node, gesture)) {
    // Asked again because an earlier handler's hook may have disabled this one.
    if (handler->IsActiveAndEnabled()) (handler->*hook)(event);
  }
}

}  // namespace

bool PointerDispatcher::Press(Vec2 point) {
  Cancel();
  const Pick pick = Picker().At(point);
  event_ = {.position = point, .pressPosition = point};
  pressed_ = pick.Receiver(Gesture::Press);
  dragged_ = pick.Receiver(Gesture::Drag);
  Tell(pressed_, Gesture::Press, &PointerHandler::OnPointerDown, event_);
  return pick.isGraphic;
}

void PointerDispatcher::Move(Vec2 point) {
  event_.delta = point - std::exchange(event_.position, point);
  if (!dragged_ || event_.delta == Vec2(0)) return;

  if (!dragging_) {
    // Measured from the press, while the delta runs from the last move: pressed at x = 100, a move
    // to 110 does nothing, and one to 116 starts the drag with a delta of 6.
    if (glm::distance(point, event_.pressPosition) < kDragThreshold) return;
    dragging_ = true;
    // Without a pressed node, the release cannot click. A node that takes both gestures stays
    // pressed and can still be clicked after a drag.
    if (pressed_ != dragged_) LetGo();
    Tell(dragged_, Gesture::Drag, &PointerHandler::OnBeginDrag, event_);
  }
  Tell(dragged_, Gesture::Drag, &PointerHandler::OnDrag, event_);
}

void PointerDispatcher::Release(Vec2 point) {
  Move(point);
  // Kept aside because Cancel clears the member.
  const Ref<Node> pressed = pressed_;
  Cancel();
  if (pressed && Picker().At(point).Receiver(Gesture::Press) == pressed.Get()) {
    Tell(pressed, Gesture::Press, &PointerHandler::OnPointerClick, event_);
  }
}

void PointerDispatcher::Wheel(Vec2 point, float notches) {
  Tell(Picker().At(point).Receiver(Gesture::Wheel), Gesture::Wheel, &PointerHandler::OnWheel,
       {.position = point, .wheel = notches});
}

void PointerDispatcher::Cancel() {
  LetGo();
  const Ref<Node> dragged = std::exchange(dragged_, nullptr);
  if (std::exchange(dragging_, false)) Tell(dragged, Gesture::Drag, &PointerHandler::OnEndDrag, event_);
}

void PointerDispatcher::LetGo() {
  Tell(std::exchange(pressed_, nullptr), Gesture::Press, &PointerHandler::OnPointerUp, event_);
}

}  // namespace tavik
