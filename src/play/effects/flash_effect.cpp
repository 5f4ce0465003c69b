/*
 * Runs one swell and fade from Start, then destroys its own node.
 */
#include "play/effects/flash_effect.h"

#include "engine/tween/tweens.h"

namespace tavik {

void FlashEffect::Start() {
  Node& flash = node();
  flash.SetLocalScale(startScale);
  TweenScale(flash, endScale, time).Ease(Ease::OutQuad);
  for (SpriteRenderer* sprite : flash.GetAllInChildren<SpriteRenderer>()) {
    // With a time of 0.6 the fade waits 0.3 seconds and ends together with the swell.
    TweenFade(*sprite, 0, time / 2).Delay(time / 2).Ease(Ease::InQuad);
  }
  Invoke(time, [&flash] { flash.Destroy(); });
}

}  // namespace tavik
