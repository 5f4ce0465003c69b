#pragma once

#include "engine/ui/graphic.h"

namespace tavik {

/// An invisible rectangle that takes presses.
class HitArea : public Graphic {
 public:
  HitArea() { raycastTarget = true; }

  void Paint(Painter&) override {}
};

/// Lets a node take presses on its graphic or, when it has none, on its rectangle.
inline void TakePresses(Node& node) {
  Graphic* graphic = node.Get<Graphic>();
  (graphic ? *graphic : node.Add<HitArea>()).raycastTarget = true;
}

}  // namespace tavik
