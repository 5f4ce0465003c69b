#include "economy/shop/popup_stater_pack.h"

#include "core/events/event_dispatcher.h"
#include "core/player/player_data.h"
#include "core/player/serialize_event_handler.h"
#include "core/popups/popup_system.h"
#include "core/store/data_manager.h"
#include "economy/reward/popup_reward.h"
#include "services/analytics/step_reports.h"
#include "services/analytics/tracking_class.h"
#include "services/purchases/iap_manager.h"

namespace tavik {
namespace {

constexpr float kTileSpacingX = 1;
constexpr float kTileSpacingY = 1.5f;

}  // namespace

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
    if (self) self->CloseInternal();
    PlayerData::current.purchasedStartPack = true;
    GrantAndShow();
    ReportPurchase("PopupStaterPack:", IAPPackageId::starterPack);
    SerializeEventHandler::SaveData();
  });
}

void PopupStaterPack::Test() {
  node().SetActive(false);
  GrantAndShow();
}

void PopupStaterPack::GrantAndShow() {
  LogAnalyticsEvent("iap_starter_pack");
  const Ref<PopupReward> popup = PopupSystem::GetOpenBuilder()
                                     .SetType(PopupType::PopupReward)
                                     .SetCurrentPopupBehaviour(CurrentPopupBehaviour::Close)
                                     .Open<PopupReward>();
  PlayerData::current.stamina.AddInfinity(kUnlimitedSeconds);
  for (const int tool : kTools) DataManager::ChangeToolCount(tool, kToolUnits, nameforTracking);
  if (!popup) {
    GlobalEvents().NotifyEvent(GlobalEventId::StaminaChange);
    return;
  }
  // The tile shows the day that the pack grants.
  if (RewardItemController* lives = popup->Add(RewardType::CurrencyStaminaInf, kUnlimitedSeconds)) {
    lives->CompleteAction = [] { GlobalEvents().NotifyEvent(GlobalEventId::StaminaChange); };
  }
  for (const int tool : kTools) popup->Add(ToolReward(tool), kToolUnits);
  popup->Align(kTileSpacingX, kTileSpacingY);
}

}  // namespace tavik
