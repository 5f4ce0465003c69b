#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace tavik {

/// The save-slot panel, which slides in from the right edge during the deal of a level that has the slot.
class UI_SaveArea : public Component {
 public:
  static constexpr float kHiddenX = 500;
  static constexpr float kShownX = 280;
  static constexpr float kSlideTime = 0.5f;

  /// Prepared by `Initialize`; the deal plays it, and completes it when the player taps.
  Tween ani;

  void Initialize();
  void ResetData() { node().SetActive(false); }
};

}  // namespace tavik
