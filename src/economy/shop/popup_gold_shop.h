#pragma once

#include <array>

#include "core/popups/popup_animation.h"
#include "engine/ui/text.h"

namespace tavik {

/// The coin store: three coin packs, each with a few units of one tool, sold through the store.
class PopupGoldShop : public AnimatedPopup {
 public:
  static constexpr const char* nameforTracking = "popupGoldShop";

  std::array<Ref<Text>, 3> pricePackText;

  void Show() override;
  void LoadLocalizePrice();
  /// `pack` is 0, 1 or 2. The store stays open for more.
  void BuyCoinPack(int pack);
};

}  // namespace tavik
