/*
 * Pairs each part with the effect at the same index and passes later calls on to those pairs only,
 * so nothing plays before SetTarget.
 */
#include "decor/effects/design_item_effect_controller.h"

#include <algorithm>

namespace tavik {

void DesignItemEffectController::SetTarget(const std::vector<SpriteRenderer*>& renderers,
                                           DesignItemEffectType type) {
  // Five parts and three effects give 3; with two parts the third effect is not played.
  playingInstanceCount_ = static_cast<int>(std::min(renderers.size(), collection.size()));
  for (int i = 0; i < playingInstanceCount_; ++i) {
    if (collection[i]) collection[i]->SetTarget(renderers[i], type);
  }
}

void DesignItemEffectController::PlayOnChange() {
  for (int i = 0; i < playingInstanceCount_; ++i) {
    if (collection[i]) collection[i]->PlayOnChange();
  }
}

void DesignItemEffectController::PlayOnApply() {
  for (int i = 0; i < playingInstanceCount_; ++i) {
    if (collection[i]) collection[i]->PlayOnApply();
  }
}

}  // namespace tavik
