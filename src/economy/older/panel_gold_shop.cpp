/*
 * Runs the card scene's coin shop, which sells by two routes. Coin packs and the piggy bank go
 * through `IAPManager`, whose callback grants the goods from the store's table. Big gifts go
 * through the host by item number, and the `OnBought` signal then makes the panel redraw its
 * offers from the preferences. Prices and the piggy bank's look are refreshed on every entry.
 */
#include "economy/older/panel_gold_shop.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/audio/solitaire_audio_manager.h"
#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "economy/older/gold_shop_packs.h"
#include "economy/older/older_offers.h"
#include "economy/shop/store_goods.h"
#include "engine/assets/prefs.h"
#include "engine/scene/world.h"
#include "services/host/system_notify.h"
#include "services/host/system_porting.h"
#include "services/purchases/iap_manager.h"

namespace tavik {
namespace {

constexpr const char* kFirstGoKey = "IsFirstGoBought";
constexpr const char* kBigGiftKey = "IsBigGiftBought";
constexpr float kParticlesBack = 1;
constexpr const char* kStepReport = "PanelGoldShop:";

// One step of the button wobble: the scale to reach and the time to reach it.
struct Squash {
  float x;
  float y;
  float seconds;
};

}  // namespace

void PanelGoldShop::GetData() {
  PanelBase::GetData();
  SystemNotify::OnBought.Connect(this, [this] { ShowGoods(); });
  // From the first entry on, the host's offers show as stored, with their button wired.
  ShowGoods();
}

void PanelGoldShop::OnEnter() {
  Prepare();
  PopIn();
  node().SetActive(true);
  // The particles go at once and return after a second, so they stay hidden while the panel pops
  // in.
  StartRoutine(ShowParticles(false, 0));
  StartRoutine(ShowParticles(true, kParticlesBack));
  for (const Ref<Node>& each : buttonAni) StartRoutine(Wobble(each));

  IAPManager& store = IAPManager::Instance();
  if (piggybankPriceText) piggybankPriceText->SetText(store.GetLocalizedPrice(IAPPackageId::piggyBank));
  // Price texts and products are matched by position, so both arrays must keep the same order.
  for (int pack = 0; pack < std::ssize(coinpackPriceText); ++pack) {
    if (coinpackPriceText[pack])
      coinpackPriceText[pack]->SetText(store.GetLocalizedPrice(kGoldShopPacks[pack]));
  }
  ShowPiggyBank();
}

Routine PanelGoldShop::ShowParticles(bool shown, float delay) {
  co_await Seconds(delay);
  for (const Ref<Node>& each : particle) {
    if (each) each->SetActive(shown);
  }
}

// Runs one wobble and then starts itself again. The five steps take 0.85 seconds and play during
// the two-second wait at the end, so with the first second a round lasts `kWobbleEvery`. With s =
// 0.08 the first step is 1.08 wide and 0.96 high, the second 0.92 and 1.04, and the last returns
// to 1.
Routine PanelGoldShop::Wobble(Ref<Node> target) {
  if (!target) co_return;
  const float s = kWobble;
  co_await Seconds(1);
  // The node may have been destroyed during the wait, so it is checked again.
  if (!target) co_return;
  const Sequence squash(*target);
  for (const Squash step : {Squash{1 + s, 1 - s / 2, 0.2f}, Squash{1 - s, 1 + s / 2, 0.2f},
                            Squash{1 + 0.8f * s, 1 - s / 2, 0.15f}, Squash{1 - 0.8f * s, 1 + s / 2, 0.15f},
                            Squash{1, 1, 0.15f}}) {
    squash.Append(TweenScale(*target, Vec3{step.x, step.y, 1}, step.seconds));
  }
  co_await Seconds(kWobbleEvery - 1);
  StartRoutine(Wobble(target));
}

void PanelGoldShop::BuyCoinPack(int pack) {
  // `at` throws for a pack outside 0 to 4. The callback keeps `goods` by reference, so the table
  // entry must outlive the purchase.
  const StoreGoods& goods = StoreGoodsOf(kGoldShopPacks.at(pack));
  IAPManager::Instance().PurchaseButtonClick(
      goods.product, [&goods](const Product&) { GrantStoreGoods(goods, {.stepReport = kStepReport}); });
}

void PanelGoldShop::BuyPiggyBank() {
  IAPManager::Instance().PurchaseButtonClick(IAPPackageId::piggyBank, [](const Product&) {
    GrantStoreGoods(StoreGoodsOf(IAPPackageId::piggyBank), {.stepReport = kStepReport});
  });
}

void PanelGoldShop::Buy(int index) {
  AudioManager::Play_SFX(AudioClipId::Buttonclick);
  if (DataManager::isTest) {
    if (Node* host = World::Get().Find("SystemNotify")) {
      if (auto* notify = host->Get<SystemNotify>()) notify->notifyItemBought(std::to_string(index));
    }
  }
  SystemPorting::BuyItem(index);
}

void PanelGoldShop::ShowGoods() {
  // Clearing first keeps repeated calls from stacking handlers, which would send several purchases
  // for one press. It also leaves the button dead once the gifts run out.
  if (giftButton) giftButton->onClick.Clear();
  if (firstGo) firstGo->SetActive(Prefs::GetInt(kFirstGoKey) == 0);
  // The number of gifts bought is also the index of the next one: after two, the panel shows row 2
  // and sells item 10. After five, the gift is hidden.
  const int bought = Prefs::GetInt(kBigGiftKey);
  if (bought >= kBigGifts || bought < 0) {
    if (gift) gift->SetActive(false);
    return;
  }
  for (const Ref<Text>& text : giftToolCountText) {
    if (text) text->SetText(fmt::format("x{}", DataManager::giftToolValue[bought]));
  }
  if (scroll) scroll->SetActive(true);
  if (gift) gift->SetActive(true);
  if (giftButton) giftButton->onClick.Connect(this, [this, bought] { Buy(bought + kFirstBigGiftItem); });
}

void PanelGoldShop::ShowPiggyBank() {
  if (!piggyBankGo) return;
  piggyBankGo->SetActive(true);
  const int coins = DataManager::GetPiggyBankGoldCount();
  if (piggyBankGoldCountText) piggyBankGoldCountText->SetText(std::to_string(coins));
  const int look = coins >= kPiggyFullLook ? 1 : 0;
  if (piggyBankButtonImage && piggyBankButtonSprite[look]) {
    piggyBankButtonImage->sprite = piggyBankButtonSprite[look];
    if (auto* caption = piggyBankButtonImage->node().GetInChildren<Text>())
      caption->outlineColor = color[look];
  }
}

void PanelGoldShop::OpenPiggyBank() {
  // Must be set before entering, because the piggy bank panel reads and clears the flags in its
  // `OnEnter`.
  PanelPiggyBank::showText = {true, false, false};
  PanelManager::instance->EnterPanel(PanelType::PiggyBank);
}

void PanelGoldShop::Exit() {
  StartRoutine(ShowParticles(false, 0));
  PanelManager::instance->ExitPanel();
}

}  // namespace tavik
