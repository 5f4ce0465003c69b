#pragma once

#include "engine/scene/component.h"

namespace tavik {

class Node;

/// Keeps a window's top edge where it is and ends the window a margin below the lowest of its shown
/// children, so that a window whose buttons come and go never has an empty floor.
class HangingWindow : public Component {
 public:
  float margin = 0;

  /// Hangs `window` from its top edge. Call it once the window's contents are built: nothing moves on
  /// screen, and the children keep their places as the window's height changes.
  static HangingWindow& Hang(Node& window, float margin);

  /// The height that reaches the margin below the lowest shown child.
  float FittingHeight() const;

  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }

 private:
  void Fit();
};

}  // namespace tavik
