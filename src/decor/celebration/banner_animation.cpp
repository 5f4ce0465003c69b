/*
 * Rewinds the banner and the slide each time the component is enabled, then starts their tweens
 * afresh; either part may be missing.
 */
#include "decor/celebration/banner_animation.h"

#include "decor/celebration/text_effect_decor_complete.h"
#include "decor/celebration/text_mesh_animation_controller.h"
#include "engine/tween/tweens.h"

namespace tavik {

void CelebrationBannerAnimation::OnEnable() {
  if (banner) {
    // Older tweens would otherwise go on writing the fields that are reset here.
    KillTweens(*banner);
    banner->blowProgress = 0;
    banner->bounceProgress = 0;
    banner->CalculateAnimation();
    TweenField(*banner, banner->blowProgress, 1, openTime).OwnedBy(this).Ease(Ease::OutQuad);
    TweenField(*banner, banner->bounceProgress, 1, bounceTime).OwnedBy(this).Delay(bounceDelay);
  }
  if (slide) {
    KillTweens(*slide);
    slide->t = 0;
    // Applies the start position at once, as the tween waits out `slideDelay` first.
    slide->Animate(0);
    TweenField(*slide, slide->t, slideEnd, slideTime).OwnedBy(this).Delay(slideDelay).Ease(Ease::OutSine);
  }
}

}  // namespace tavik
