#include "economy/shop/popup_reduce_energy_cooldown.h"

#include "core/player/player_data.h"
#include "core/player/serialize_event_handler.h"
#include "services/analytics/step_reports.h"
#include "services/analytics/tracking_class.h"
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
    Stamina::StaminaFillDuration = Stamina::kReducedFillDuration;
    PlayerData::current.tempData.buyStaminaCooldownReduce = true;
    if (self) self->CloseInternal();
    LogAnalyticsEvent("reduce_stamina_cd", {{"status", "true"}});
    ReportPurchase("PopupReduceEnergyCooldown:", IAPPackageId::reduceHeart);
    SerializeEventHandler::SaveData();
  });
}

}  // namespace tavik
