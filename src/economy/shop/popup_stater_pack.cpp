/*
 * Shows the starter pack's price and grants the pack after a purchase, or through Test without
 * one.
 */
#include "economy/shop/popup_stater_pack.h"

#include "economy/shop/store_goods.h"
#include "services/purchases/iap_manager.h"

namespace tavik {

void PopupStaterPack::Show() {
  AnimatedPopup::Show();
  SetPrice();
}

void PopupStaterPack::SetPrice() {
  if (priceText) priceText->SetText(IAPManager::Instance().GetLocalizedPrice(IAPPackageId::starterPack));
}

void PopupStaterPack::PurchaseClick() {
  const Ref<PopupStaterPack> self = this;
  IAPManager::Instance().PurchaseButtonClick(IAPPackageId::starterPack, [self](const Product&) {
    // The popup closes before the grant, since granting this product opens the reward popup.
    if (self) self->CloseInternal();
    GrantStoreGoods(StoreGoodsOf(IAPPackageId::starterPack));
  });
}

void PopupStaterPack::Test() {
  node().SetActive(false);
  // The tools and the unlimited lives are really added and saved.
  GrantStoreGoods(StoreGoodsOf(IAPPackageId::starterPack), {.test = true});
}

}  // namespace tavik
