#pragma once

#include "engine/scene/component.h"

namespace tavik {

/// Fades everything on its node and below it, and can close it to presses.
class CanvasGroup : public Component {
 public:
  float alpha = 1;

  /// When false, the controls below still stop presses but do not act on them.
  bool interactable = true;

  /// When false, presses pass through.
  bool blocksRaycasts = true;
};

}  // namespace tavik
