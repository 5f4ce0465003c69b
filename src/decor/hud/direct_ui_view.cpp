/*
 * Handles the clicks on the home's HUD and slides its elements off and on the screen. OnCreate
 * binds the buttons, settles the star chest and builds one slide for each element that is
 * assigned; Show, ShowCurrencyPanel and Hide then walk that list. Start fits the Play and special
 * pack buttons to the player's progress. Clicks mostly open popups through OpenHomePopup, while
 * RoomView and EditPlace raise transition events that lead the director to call Hide here.
 */
#include "decor/hud/direct_ui_view.h"

#include "core/audio/audio_manager.h"
#include "core/core_signals.h"
#include "core/player/player_data.h"
#include "core/popups/popup_lite_message.h"
#include "core/store/data_manager.h"
#include "decor/hud/home_popups.h"
#include "decor/hud/ui_transition_event_id.h"
#include "economy/events/star_chest_event.h"
#include "economy/shop/store_goods.h"
#include "engine/assets/prefs.h"
#include "services/purchases/iap_manager.h"

namespace tavik {
namespace {

constexpr const char* kStarChestStepKey = "StarChestStep";
constexpr const char* kBannerPosition = "RoomView DirecUIView";

void ShowMessage(const std::string& text) {
  const auto toast =
      PopupSystem::GetOpenBuilder().SetType(PopupType::PopupLiteMessage).Open<PopupLiteMessage>();
  // If the toast does not open, the message is dropped.
  if (toast) toast->SetText(text);
}

}  // namespace

void DirectUIView::OnCreate() {
  ConnectButtons();
  GateStarChest();

  const auto add = [this](Node* element, Vec2 offset, float delay) {
    if (!element) return;
    // The snap takes the element's present position as its shown place, so the slides must be
    // built before anything moves the HUD.
    slides_.push_back({element, offset, delay, std::make_unique<UIEdgeSnapPosition>(*element, offset)});
  };
  const auto nodeOf = [](const Ref<Button>& button) { return button ? &button->node() : nullptr; };
  // The sign picks the edge: 1.2 hides a panel 100 high at y 120, and -1.2 at y -120. The last
  // value delays only the way in, so the side buttons arrive one after another.
  add(currencyPanel.Get(), {0, kEdgeShare}, 0);
  add(nodeOf(playButton), {0, -kEdgeShare}, 0);
  add(Bottom.Get(), {0, -kEdgeShare}, 0);
  add(nodeOf(settingButton), {-kEdgeShare, 0}, 0);
  add(nodeOf(policyBtn), {-kEdgeShare, 0}, kSideDelayShort);
  add(nodeOf(likeFanpageButton), {-kEdgeShare, 0}, kSideDelayLong);
  add(nodeOf(starChestButton), {-kEdgeShare, 0}, kSideDelayLong);
  add(nodeOf(specialPackButton), {kEdgeShare, 0}, 0);
  add(nodeOf(dailybonusButton), {kEdgeShare, 0}, 0);
}

void DirectUIView::Start() {
  const int nextLevel = PlayerData::current.solitaireData.lastLevelPlay + 1;
  if (playButton) {
    if (auto* face = playButton->node().Get<Image>()) {
      const Sprite* look = DataManager::isHardLevel(nextLevel) ? hardLevelSprite : normalLevelSprite;
      // Without a sprite for this difficulty the button keeps the face it was built with.
      if (look) face->sprite = look;
    }
  }
  if (specialPackButton && PlayerData::current.tempData.buyStaminaCooldownReduce) {
    specialPackButton->node().SetActive(false);
  }
}

void DirectUIView::ConnectButtons() {
  const auto bind = [this](const Ref<Button>& button, Action action) {
    if (button) button->onClick.Connect(this, std::move(action));
  };
  bind(settingButton, [] { OpenHomePopup(PopupType::PopupSetting); });
  bind(playButton, [] { OpenHomePopup(PopupType::PopupGameStart); });
  bind(likeFanpageButton, [] { OpenHomePopup(PopupType::PopupLikeFanPage); });
  bind(specialPackButton, [this] { BuySpecialPack(); });
  bind(dailybonusButton, [] { OpenHomePopup(PopupType::PopupDailyBonus); });
  bind(policyBtn, [this] { RemoveAds(); });
}

// The check is asked once, at creation, and the click is connected only if it says yes.
void DirectUIView::GateStarChest() {
  if (!starChestButton) return;
  if (!starChestAvailable) {
    starChestButton->node().SetActive(false);
    return;
  }
  if (starChestAvailable()) {
    starChestButton->onClick.Connect(this, [this] { ClaimStarChest(); });
    return;
  }
  // A check that answers no also clears the banked stars and the saved step, unlike an unset
  // check, which keeps them.
  starChestButton->node().SetActive(false);
  PlayerData::current.solitaireData.totalStar = 0;
  Prefs::SetInt(kStarChestStepKey, 0);
}

void DirectUIView::ClaimStarChest() {
  StarChestEvent::ClaimFromHome();
}

void DirectUIView::BuySpecialPack() {
  // Start hides the button only for a pack bought earlier; this covers one bought while the home
  // is open.
  if (PlayerData::current.tempData.buyStaminaCooldownReduce) return ShowMessage(kPurchasedBefore);
  OpenHomePopup(PopupType::PopupStaminaReduceCooldown);
}

void DirectUIView::RemoveAds() {
  if (PlayerData::current.noAds) return ShowMessage(kPurchasedBefore);
  // The goods are granted in the purchase callback, not on the click.
  IAPManager::Instance().PurchaseButtonClick(IAPPackageId::removeAds, [](const Product&) {
    GrantStoreGoods(StoreGoodsOf(IAPPackageId::removeAds));
  });
}

void DirectUIView::Show() {
  // The last argument kills a slide still under way, so a Show in the middle of a Hide does not
  // leave two tweens pulling one element.
  for (Slide& slide : slides_) slide.snap->Show(animateDuration, slide.showDelay, true);
}

void DirectUIView::ShowCurrencyPanel() {
  for (Slide& slide : slides_) {
    if (slide.element == currencyPanel) slide.snap->Show(animateDuration, slide.showDelay, true);
  }
}

void DirectUIView::Hide(bool withCurrencyPanel) {
  for (int i = 0; i < std::ssize(slides_); ++i) {
    const bool isCurrencyPanel = slides_[i].element == currencyPanel;
    if (isCurrencyPanel && !withCurrencyPanel) continue;
    // Zero in place of showDelay makes the elements leave together, though they come in staggered.
    slides_[i].snap->Hide(animateDuration, 0, true);
  }
}

void DirectUIView::RoomView() {
  AudioManager::Play_SFX(AudioClipId::PanelIn);
  RaiseTransition(UITransitionEventId::ShowRoomView);
  CoreSignals::showBanner.Emit(kBannerPosition);
}

void DirectUIView::EditPlace() {
  AudioManager::Play_SFX(AudioClipId::PanelIn);
  RaiseTransition(UITransitionEventId::ShowEdit);
}

void DirectUIView::Collection() {
  AudioManager::Play_SFX(AudioClipId::PanelIn);
  OpenHomePopup(PopupType::PopupCollection);
}

}  // namespace tavik
