#pragma once

#include "core/popups/popup_animation.h"
#include "engine/ui/text.h"

namespace tavik {

/// The starter pack: one purchase of a day of unlimited lives and five units of five tools.
class PopupStaterPack : public AnimatedPopup {
 public:
  static constexpr const char* nameforTracking = "PopupStarterPack";

  Ref<Text> priceText;

  void Show() override;
  void SetPrice();
  void PurchaseClick();
  /// For the developers: the grant and the reward popup, without a purchase.
  void Test();
};

}  // namespace tavik
