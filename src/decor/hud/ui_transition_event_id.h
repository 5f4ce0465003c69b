#pragma once

#include "core/events/event_dispatcher.h"

namespace tavik {

/// The home's screen changes. Each screen raises its own; the transition director shows and hides the others.
enum class UITransitionEventId {
  ItemInfoOpen = 0,
  ItemInfoUnlockConfirmed = 1,
  ItemInfoUnlockFailed = 2,
  ItemInfoClose = 3,
  ShowVariant = 4,
  ApplyOrExitVariant = 5,
  ShowEdit = 6,
  HideEdit = 7,
  ShowRoomView = 8,
  HideRoomView = 9,
  ShowDialog = 10,
  HideDialog = 11,
};

inline EventDispatcher<UITransitionEventId>& TransitionEvents() {
  return EventDispatcher<UITransitionEventId>::Instance();
}

inline void RaiseTransition(UITransitionEventId id) {
  TransitionEvents().NotifyEvent(id);
}

}  // namespace tavik
