/*
 * Fills the price labels when the coin store opens and turns a tap on a pack into a purchase,
 * whose callback grants that pack's catalogue entry.
 */
#include "economy/shop/popup_gold_shop.h"

#include "economy/shop/coin_packs.h"
#include "economy/shop/store_goods.h"
#include "services/ads/rectangle_banner.h"
#include "services/purchases/iap_manager.h"

namespace tavik {

void PopupGoldShop::Show() {
  AnimatedPopup::Show();
  LoadLocalizePrice();
  AppBannerRectangleAdManager::Instance().HideBannerRectangle();
}

void PopupGoldShop::LoadLocalizePrice() {
  for (int pack = 0; pack < std::ssize(kCoinStorePacks); ++pack) {
    if (pricePackText[pack]) {
      pricePackText[pack]->SetText(IAPManager::Instance().GetLocalizedPrice(kCoinStorePacks[pack]));
    }
  }
}

void PopupGoldShop::BuyCoinPack(int pack) {
  const StoreGoods& goods = StoreGoodsOf(kCoinStorePacks.at(pack));
  // The callback can hold `goods` by reference, because the entry lives in the static catalogue
  // and not in this popup.
  IAPManager::Instance().PurchaseButtonClick(
      goods.product, [&goods](const Product&) { GrantStoreGoods(goods, {.position = nameforTracking}); });
}

}  // namespace tavik
