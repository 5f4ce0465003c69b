#pragma once

#include <vector>

#include "decor/effects/design_item_effect.h"

namespace tavik {

/// Fans the effects out over the parts of the selected item, one effect a part.
class DesignItemEffectController : public Component {
 public:
  std::vector<Ref<DesignItemEffect>> collection;

  /// Parts beyond the collection get no effect.
  void SetTarget(const std::vector<SpriteRenderer*>& renderers, DesignItemEffectType type);
  void PlayOnSelect() {}
  void PlayOnDeselect() {}
  void PlayOnChange();
  void PlayOnApply();

  int PlayingInstanceCount() const { return playingInstanceCount_; }

 private:
  int playingInstanceCount_ = 0;
};

}  // namespace tavik
