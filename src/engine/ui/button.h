#pragma once

#include "engine/base/signal.h"
#include "engine/input/pointer_handler.h"

namespace tavik {

/// Makes its node's graphic, or else its rectangle, something to click. It sinks a little while it is held.
class Button : public PointerHandler {
 public:
  Signal<> onClick;

  /// When false, it still stops presses but does not act on them.
  bool interactable = true;

  /// Its size while it is held, on top of the node's own scale.
  float pressedScale = 0.93f;

  /// Does what a tap would do.
  void Click();

  void OnCreate() override;
  void OnDisable() override { node().SetSqueeze(1); }

  bool IsResponsive() const override { return interactable; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { node().SetSqueeze(1); }
  void OnPointerClick(const PointerEvent&) override { Click(); }
};

}  // namespace tavik
