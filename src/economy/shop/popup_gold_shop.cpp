#include "economy/shop/popup_gold_shop.h"

#include "core/events/event_dispatcher.h"
#include "core/player/player_data.h"
#include "core/player/serialize_event_handler.h"
#include "core/store/data_manager.h"
#include "economy/shop/coin_packs.h"
#include "services/ads/rectangle_banner.h"
#include "services/analytics/step_reports.h"
#include "services/analytics/tracking_class.h"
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
      pricePackText[pack]->SetText(IAPManager::Instance().GetLocalizedPrice(kCoinStorePacks[pack].product));
    }
  }
}

void PopupGoldShop::BuyCoinPack(int pack) {
  IAPManager::Instance().PurchaseButtonClick(kCoinStorePacks.at(pack).product,
                                             [pack](const Product&) { GrantPack(pack); });
}

void PopupGoldShop::GrantPack(int pack) {
  const CoinPack& goods = kCoinStorePacks.at(pack);
  DataManager::ChangeToolCount(goods.tool, goods.toolUnits, nameforTracking);
  PlayerData::current.AddCoin(goods.coins, nameforTracking, "iap", true);
  GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, PlayerData::current.cointCount);
  GlobalEvents().NotifyEvent(GlobalEventId::ToolChange);
  LogAnalyticsEvent(goods.analyticsEvent);
  ReportPurchase("PopupGoldShop:", goods.product);
  SerializeEventHandler::SaveData();
}

}  // namespace tavik
