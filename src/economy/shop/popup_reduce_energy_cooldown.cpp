/*
 * Shows the price of the cooldown product and, once it is bought, closes the popup and grants it.
 */
#include "economy/shop/popup_reduce_energy_cooldown.h"

#include "economy/shop/store_goods.h"
#include "services/purchases/iap_manager.h"

namespace tavik {

void PopupReduceEnergyCooldown::Show() {
  canClose = false;
  if (priceText) priceText->SetText(IAPManager::Instance().GetLocalizedPrice(IAPPackageId::reduceHeart));
  AnimatedPopup::Show();
}

void PopupReduceEnergyCooldown::Buy() {
  const Ref<PopupReduceEnergyCooldown> self = this;
  IAPManager::Instance().PurchaseButtonClick(IAPPackageId::reduceHeart, [self](const Product&) {
    if (self) self->CloseInternal();
    // The grant stands outside the test of `self`, so it does not depend on the popup.
    GrantStoreGoods(StoreGoodsOf(IAPPackageId::reduceHeart));
  });
}

}  // namespace tavik
