/*
 * Runs two popups that give lives for coins or a rewarded video; the store also sells unlimited
 * lives. Each grant changes the player data, saves it and sends events so that other displays
 * catch up. The store counts down to the next life with its own copy of the remaining time,
 * stepped once a second, and reads the count again when that runs out. Its granted_ flag marks
 * that lives were given and the popup is on its way out.
 */
#include "economy/lives/popup_stamina_store.h"

#include "core/audio/audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/player/player_data.h"
#include "core/player/serialize_event_handler.h"
#include "core/popups/popup_animation.h"
#include "core/popups/popup_lite_message.h"
#include "core/popups/popup_system.h"
#include "core/utility/date_time_utility.h"
#include "economy/shop/store_goods.h"
#include "services/ads/advertisement_manager.h"
#include "services/analytics/tracking_class.h"
#include "services/purchases/iap_manager.h"

namespace tavik {
namespace {

constexpr float kStorePopDelay = 0.35f;
constexpr float kNativePopDelay = 0.65f;
constexpr float kPartPopTime = 0.4f;
constexpr float kNativeScale = 0.68f;
constexpr const char* kAdsErrorText = "Ads network error, please try again!";

// The coin event carries the new balance, so this has to run after the player data has changed.
void PublishWallet() {
  GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, PlayerData::current.cointCount);
  GlobalEvents().NotifyEvent(GlobalEventId::StaminaChange);
}

// Returns the scale tween, not the fade, so that a caller can tie unlocking the popup to the end
// of the longer movement.
Tween FadeAndScaleIn(PopupBase& popup, float restingScale, float popTime) {
  if (popup.canvasGroup) PopupAnimationUtility::AnimadeAlpha(*popup.canvasGroup, Ease::Linear, 0, 1, 0.1f);
  return PopupAnimationUtility::AnimateScale(popup.node(), Ease::OutBack, 0.25f, restingScale, popTime);
}

void FadeAndShrinkAway(PopupBase& popup, bool forceDestroying) {
  if (popup.canvasGroup) PopupAnimationUtility::AnimadeAlpha(*popup.canvasGroup, Ease::Linear, 1, 0, 0.1f);
  PopupAnimationUtility::AnimateScale(popup.node(), Ease::OutQuart, 1, 0.8f, 0.1f)
      .OnComplete([&popup, forceDestroying] { popup.TerminateInternal(forceDestroying); });
}

}  // namespace

void PopupStaminaStore::OnCreate() {
  PopupBase::OnCreate();
  // This comes before the repeating call, because it sets stamina_, which StaminaSchedule follows
  // without a check.
  UpdateStamina();
  getPrice();
  InvokeRepeating(0, 1, [this] { StaminaSchedule(); });
}

void PopupStaminaStore::Show() {
  canClose = false;
  FadeAndScaleIn(*this, kRestingScale, kPopInTime);
  // Each part starts at scale 0, so it stays unseen during its delay. Whichever finishes first
  // unlocks the popup: the store part after 0.35 + 0.4 = 0.75 seconds, or the native one after
  // 1.05 seconds when it stands alone.
  const auto popPart = [this](const Ref<Node>& part, float scale, float delay) {
    if (!part) return;
    part->SetLocalScale(0);
    TweenScale(*part, Vec3{scale, scale, 0}, kPartPopTime)
        .Ease(Ease::OutCubic)
        .Delay(delay)
        .OnComplete(Guard([this] { canClose = true; }));
  };
  popPart(infinityStore, 1, kStorePopDelay);
  popPart(infinityNative, kNativeScale, kNativePopDelay);
  // With neither part set, no tween would ever unlock the popup, so it is unlocked here.
  if (!infinityStore && !infinityNative) canClose = true;
}

void PopupStaminaStore::Close(bool forceDestroying) {
  FadeAndShrinkAway(*this, forceDestroying);
}

void PopupStaminaStore::UpdateStamina() {
  stamina_ = &PlayerData::current.stamina;
  // A copy taken once; from here on StaminaSchedule counts it down without asking the stamina
  // again.
  staminaRemainingTime_ = stamina_->GetRemainingTime();
  UpdateStaminaCountText(stamina_->count);
  UpdateStaminaTimeText(timeText_);
}

void PopupStaminaStore::UpdateStaminaCountText(int count) {
  if (staminaCountText) staminaCountText->SetText(std::to_string(count));
}

void PopupStaminaStore::UpdateStaminaTimeText(const std::string& text) {
  if (staminaTimeText) staminaTimeText->SetText(text);
}

void PopupStaminaStore::getPrice() {
  if (unlimitedLifePriceText) {
    unlimitedLifePriceText->SetText(IAPManager::Instance().GetLocalizedPrice(IAPPackageId::infinityHeart));
  }
}

void PopupStaminaStore::StaminaSchedule() {
  const auto show = [this](std::string text) {
    timeText_ = std::move(text);
    UpdateStaminaTimeText(timeText_);
  };
  // The text goes into timeText_ as well as on screen, so UpdateStamina can put the last one back.
  if (stamina_->IsFull()) return show(kFullText);
  --staminaRemainingTime_;
  // Zero is still shown for a second; the next tick gives -1, reads the life count again and
  // starts a new full period. Nothing here adds a life, it only shows the count that stamina_
  // holds.
  if (staminaRemainingTime_ < 0) {
    UpdateStaminaCountText(stamina_->count);
    if (stamina_->IsFull()) return show(kFullText);
    staminaRemainingTime_ = Stamina::StaminaFillDuration;
  }
  show(DateTimeUtility::ToMinuteSecond(staminaRemainingTime_));
}

void PopupStaminaStore::Refill() {
  // Stops a second tap during the closing animation from paying twice.
  if (granted_) return;
  PlayerData& player = PlayerData::current;
  // A balance equal to the price is enough. Below it, nothing is charged and the player is sent to
  // the popup for more coins.
  if (player.cointCount < kRefillPrice) {
    PopupSystem::Instance().ShowPopup(PopupType::PopupGetMoreGems, CurrentPopupBehaviour::Close, true, true,
                                      0);
    return;
  }
  AudioManager::Play_SFX(AudioClipId::Purchased);
  player.AddCoin(-kRefillPrice, "StaminaStore", "stamina", true);
  player.AddStamina(kRefillLives);
  SerializeEventHandler::SaveData();
  PublishWallet();
  // Set before AcceptEvent goes out, so a listener that calls back into Refill or ReceiveLife gets
  // nothing more.
  granted_ = true;
  AcceptEvent.Emit(std::any{});
  CloseInternal();
}

void PopupStaminaStore::ReceiveLife() {
  if (granted_) return;
  // The life is added and saved whether or not the popup still exists when the video ends; only
  // the flag, the event and the closing depend on this reference.
  const Ref<PopupStaminaStore> self = this;
  AdvertisementManager::Instance().ShowRewardedVideo(
      [self] {
        AudioManager::Play_SFX(AudioClipId::Purchased);
        PlayerData::current.AddStamina(1);
        SerializeEventHandler::SaveData();
        PublishWallet();
        if (self) {
          self->granted_ = true;
          self->AcceptEvent.Emit(std::any{});
          self->CloseInternal();
        }
        LogAnalyticsEvent("stamina_store", {{"status", "true"}});
      },
      [] {
        LogAnalyticsEvent("stamina_store", {{"status", "false"}});
      },
      "stamina_store");
}

void PopupStaminaStore::BuyInfinityLife() {
  // The callback holds nothing of the popup, so the goods are granted even when it has closed
  // before the purchase completes. The popup itself stays open and granted_ is left alone.
  IAPManager::Instance().PurchaseButtonClick(IAPPackageId::infinityHeart, [](const Product&) {
    GrantStoreGoods(StoreGoodsOf(IAPPackageId::infinityHeart));
  });
}

void PopupAdsLive::OnCreate() {
  PopupBase::OnCreate();
}

void PopupAdsLive::Show() {
  canClose = false;
  FadeAndScaleIn(*this, 1, 0.25f).OnComplete(Guard([this] { canClose = true; }));
}

void PopupAdsLive::Close(bool forceDestroying) {
  FadeAndShrinkAway(*this, forceDestroying);
}

void PopupAdsLive::WathchAds() {
  // Neither callback touches the popup, so both work after it has gone, and a successful video
  // leaves it open.
  AdvertisementManager::Instance().ShowRewardedVideo(
      [] {
        PlayerData::current.AddStamina(1);
        SerializeEventHandler::SaveData();
        GlobalEvents().NotifyEvent(GlobalEventId::StaminaChange);
      },
      [] {
        // KeepShowing leaves the current popup on screen under the message, so the player can try
        // again from there.
        const auto toast = PopupSystem::GetOpenBuilder()
                               .SetType(PopupType::PopupLiteMessage)
                               .SetCurrentPopupBehaviour(CurrentPopupBehaviour::KeepShowing)
                               .Open<PopupLiteMessage>();
        if (toast) toast->SetText(kAdsErrorText);
      },
      "watch_ads_add_stamina");
}

void PopupAdsLive::BuyFullEnergy() {
  PlayerData& player = PlayerData::current;
  // Full lives are refused before any coins are taken, so the price is never paid for nothing.
  // Unlike Refill, a balance that is too low ends here without opening another popup.
  if (player.stamina.IsFull() || player.cointCount < PopupStaminaStore::kRefillPrice) return;
  player.AddCoin(-PopupStaminaStore::kRefillPrice, "PopupAdsLive", "stamina", true);
  GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, player.cointCount);
  player.AddStamina(PopupStaminaStore::kRefillLives);
  SerializeEventHandler::SaveData();
  GlobalEvents().NotifyEvent(GlobalEventId::StaminaChange);
}

}  // namespace tavik
