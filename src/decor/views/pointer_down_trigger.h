#pragma once

#include "engine/input/pointer_handler.h"

namespace tavik {

/// Catches a press outside a bubble. Without an action the press does nothing.
class PointerDownTrigger : public PointerHandler {
 public:
  Action OnPointerDownAction;

  void OnPointerDown(const PointerEvent&) override {
    if (OnPointerDownAction) OnPointerDownAction();
  }
};

}  // namespace tavik
