#pragma once

#include "engine/input/pointer_trigger.h"
#include "engine/ui/graphic.h"

namespace tavik {

/// An unseen sheet that swallows the presses meant for what lies below.
class BlockingImage : public Graphic {
 public:
  Action PointerDownAction;

  void OnCreate() override {
    raycastTarget = true;
    node().Add<PointerTrigger>().onPointerDown.Connect(this, [this](const auto&) { Press(); });
  }

  /// The action is copied first, since it usually replaces itself.
  void Press() {
    if (const Action action = PointerDownAction) action();
  }

  void Paint(Painter&) override {}
};

}  // namespace tavik
