#pragma once

#include "core/popups/popup_base.h"
#include "engine/tween/tweens.h"

namespace tavik {

struct PopupAnimationUtility {
  static Tween AnimateScale(Node& buttonTransform, Easing ease, float startScale, float targetScale,
                            float duration, float delayTime = 0, bool doKill = true);
  static Tween AnimadeAlpha(CanvasGroup& canvasGroup, Easing ease, float sourceAlpha, float targetAlpha,
                            float duration, float delayTime = 0, bool doKill = false);
};

/// A popup that pops in and shrinks away in the standard manner. Most popups derive from it.
class AnimatedPopup : public PopupBase {
 public:
  void Show() override;
  void Close(bool forceDestroying) override;

 protected:
  /// Runs when the show is over. A popup that only its own buttons may close leaves the gate shut.
  virtual void OnShown() { canClose = true; }

  /// The scaling halves of the two animations, for popups that fade in their own way.
  void PopIn();
  void ShrinkAway(bool forceDestroying);
};

}  // namespace tavik
