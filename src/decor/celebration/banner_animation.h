#pragma once

#include "engine/scene/component.h"

namespace tavik {

class TextEffectDecorComplete;
class TextMeshAnimationController;

/// The room-complete banner's own motion, from the start each time it is shown: the ribbon opens from the
/// middle and wobbles as it lands, then "Well done!" slides in under it.
class CelebrationBannerAnimation : public Component {
 public:
  Ref<TextEffectDecorComplete> banner;
  Ref<TextMeshAnimationController> slide;

  float openTime = 0.7f;
  float bounceDelay = 0.25f;
  float bounceTime = 1.3f;
  float slideDelay = 0.8f;
  float slideTime = 1.1f;
  /// Far enough past the right edge for the last column to have settled.
  float slideEnd = 1.6f;

  void OnEnable() override;
};

}  // namespace tavik
