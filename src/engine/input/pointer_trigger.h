#pragma once

#include "engine/base/signal.h"
#include "engine/input/pointer_handler.h"

namespace tavik {

/// Raises signals for the pointer. Its node needs a collider, or a graphic that is a `raycastTarget`.
class PointerTrigger : public PointerHandler {
 public:
  Signal<const PointerEvent&> onPointerDown;
  Signal<const PointerEvent&> onPointerUp;
  Signal<const PointerEvent&> onPointerClick;
  Signal<const PointerEvent&> onDrag;

  /// Removes every listener.
  void Clear() {
    for (auto* signal : {&onPointerDown, &onPointerUp, &onPointerClick, &onDrag}) signal->Clear();
  }

  bool Handles(Gesture gesture) const override {
    return gesture == Gesture::Press || (gesture == Gesture::Drag && !onDrag.IsEmpty());
  }
  void OnPointerDown(const PointerEvent& event) override { onPointerDown.Emit(event); }
  void OnPointerUp(const PointerEvent& event) override { onPointerUp.Emit(event); }
  void OnPointerClick(const PointerEvent& event) override { onPointerClick.Emit(event); }
  void OnDrag(const PointerEvent& event) override { onDrag.Emit(event); }
};

}  // namespace tavik
