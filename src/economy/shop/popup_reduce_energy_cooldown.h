#pragma once

#include "core/popups/popup_animation.h"
#include "engine/ui/text.h"

namespace tavik {

/// The lives-cooldown offer: one purchase that brings lives back every 5 minutes instead of every 20.
class PopupReduceEnergyCooldown : public AnimatedPopup {
 public:
  Ref<Text> priceText;

  void Show() override;
  void Buy();
};

}  // namespace tavik
