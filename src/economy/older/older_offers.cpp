/*
 * Runs the panels of the older offers, which sell through the host. A buy press only sends an item
 * number; the goods come with the host's answer. The windows that show them read
 * `HostPurchaseResult`, the preferences and `DataManager` on entry, so these must be set before a
 * window is entered. The watched video's coins and the piggy bank's coins are different: the press
 * in their bonus window is what grants them.
 */
#include "economy/older/older_offers.h"

#include <fmt/format.h>

#include "core/audio/solitaire_audio_manager.h"
#include "core/loading/solitaire_scene_manager.h"
#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "engine/assets/prefs.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "levelflow/map/my_tool.h"
#include "services/host/system_notify.h"
#include "services/host/system_porting.h"

namespace tavik {
namespace {

// Item numbers as the host knows them. The joker packs follow on from the first: packs 0, 1 and 2
// are items 16, 17 and 18.
constexpr int kSaleItem = 6, kPiggyBankItem = 13, kBallCatItem = 15, kFirstJokerItem = 16;
constexpr int kSaleCoinRow = 5;
constexpr int kCoinFlights = 3;
// The sounds begin just after one flight time and repeat at the launch step, so each one falls as
// its coin lands.
constexpr float kCoinStep = 0.1f, kCoinFlight = 0.8f, kAfterCoins = 0.6f, kCoinSoundDelay = 0.81f;
constexpr float kCoinScale = 1.2f;
constexpr int kArcPoints = 10;

void Click() {
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
}

SystemNotify* Notify() {
  Node* node = World::Get().Find("/SystemNotify");
  return node ? node->Get<SystemNotify>() : nullptr;
}

/// In test mode the goods come at once, as if the host had answered.
void BuyFromHost(int item) {
  if (DataManager::isTest) {
    if (SystemNotify* notify = Notify()) notify->notifyItemBought(std::to_string(item));
  }
  SystemPorting::BuyItem(item);
}

void Enter(PanelType type) {
  if (PanelManager::instance) PanelManager::instance->EnterPanel(type);
}

// Without a scene manager the group counts as `Main`, which has no coin target of its own.
SceneType Group() {
  return SolitaireSceneManager::instance ? SolitaireSceneManager::instance->nowScene : SceneType::Main;
}

std::string Times(int count) {
  return "x" + std::to_string(count);
}

}  // namespace

void ExitOfferPanel() {
  if (PanelManager::instance) PanelManager::instance->ExitPanel();
}

void PanelGift::Watch() {
  ExitOfferPanel();
  // The tweens must end before the scale is set, or one still running would overwrite it and the
  // panel would open at the wrong size next time.
  KillTweens(*panel);
  node().SetActive(false);
  panel->SetLocalScale(1);
  Click();
  if (DataManager::isTest) {
    if (SystemNotify* notify = Notify()) notify->addGold("");
  }
  SystemPorting::OpenVideoAd();
}

void PanelGiftBonus::OnEnter() {
  PanelBase::OnEnter();
  collected_ = false;
}

void PanelGiftBonus::Collect() {
  if (collected_) return;
  collected_ = true;
  Click();
  // The coins are granted before the flight starts, so the animation is only for show and the
  // balance does not depend on its finishing.
  DataManager::ChangeGoldCount(DataManager::videoBonusGoldValue, node().name, "free", false);
  StartRoutine(FlyCoins());
}

Routine PanelGiftBonus::FlyCoins() {
  StartRoutine(CoinSounds());
  for (int i = 0; i < kCoinFlights; ++i) {
    // The target is looked up again for each coin. In a group without a target node the coin flies
    // to the origin.
    const SceneType group = Group();
    const Vec3 target = group == SceneType::Level && goldPosLevel ? goldPosLevel->Position()
                        : group == SceneType::Play && goldPosPlay ? goldPosPlay->Position()
                                                                  : Vec3(0);
    if (gold && goldPos) {
      Node& coin = gold(node());
      coin.SetPosition(goldPos->Position());
      coin.SetLocalScale(kCoinScale);
      const auto arc = MyTool::GetCurve(coin.Position(), target, Random::Range(0.3f, 0.8f), kArcPoints,
                                        Random::Range(-1.0f, 1.0f) > 0);
      // Each coin destroys itself on arrival; nothing else holds it.
      TweenPath(coin, arc, kCoinFlight, PathType::CatmullRom).OnComplete([&coin] { coin.Destroy(); });
    }
    co_await Seconds(kCoinStep);
  }
  co_await Seconds(kAfterCoins);
  ExitOfferPanel();
}

Routine PanelGiftBonus::CoinSounds() {
  co_await Seconds(kCoinSoundDelay);
  for (int i = 0; i < kCoinFlights; ++i) {
    TavikSolitaire::AudioManager::Play(SoundName::GoldCollcet);
    co_await Seconds(kCoinStep);
  }
}

// `pack` indexes the table unchecked, so the caller must pass 0 to 2. Pack 1, for example, gives
// 10 coins and 5 jokers; tool 0 is the joker.
void PanelGiftBonusGet::GrantJokerPack(int pack) {
  const auto [coins, jokers] = jokerBonus[pack];
  DataManager::ChangeGoldCount(coins, "PopupGitfBonus", "free", false);
  DataManager::ChangeToolCount(0, jokers, "PopupGitfBonus");
}

void PanelGiftBonusGet::OnEnter() {
  PanelBase::OnEnter();
  const int type = HostPurchaseResult::bonusType;
  // The order is the meaning of `bonusType`: 0 big gift, 1 first purchase, 2 ball-cat gift, 3
  // joker pack. Any other type hides all four layouts.
  const Ref<Node> layouts[] = {giftGo, firstGo, ballcatGiftGo, jokerGiftGo};
  for (int i = 0; i < 4; ++i) {
    if (layouts[i]) layouts[i]->SetActive(i == type);
  }
  if (type == 0) {
    // The gift just bought: the count was raised when it was granted.
    const int last = static_cast<int>(DataManager::giftGoldValue.size()) - 1;
    // After the third gift the counter holds 3, so its goods are in row 2. The clamp keeps a
    // counter of 0, or one past the table, on a valid row.
    const int gift = std::clamp(Prefs::GetInt("IsBigGiftBought") - 1, 0, last);
    for (const Ref<Text>& each : giftToolCountText) each->SetText(Times(DataManager::giftToolValue[gift]));
    if (giftGoldText) giftGoldText->SetText(Times(DataManager::giftGoldValue[gift]));
  } else if (type == 3) {
    const int pack = std::clamp(HostPurchaseResult::jokerBonusType, 0, kJokerPacks - 1);
    for (int i = 0; i < 2; ++i) {
      if (jokerText[i]) jokerText[i]->SetText(Times(jokerBonus[pack][i]));
    }
  }
  TavikSolitaire::AudioManager::Play(SoundName::BonusGet);
}

void PanelJokerPack::GetData() {
  PanelBase::GetData();
  ShowTime();
}

// A repeated call ends whenever the panel is hidden, and cannot start before it is shown: the clock starts
// each time the panel shows, on entry and when the panel above it leaves.
void PanelJokerPack::OnEnable() {
  InvokeRepeating(0, 1, [this] { ShowTime(); });
}

void PanelJokerPack::ShowTime() {
  // A time that has run out shows as 00:00:00 instead of going negative; 3725 seconds show as
  // 01:02:05.
  const int left = std::max(0, DataManager::GetJokerPackTime());
  if (timeText) timeText->SetText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
}

void PanelJokerPack::Buy(int pack) {
  Click();
  BuyFromHost(kFirstJokerItem + pack);
}

void PanelBallCatGift::Buy() {
  Exit();
  BuyFromHost(kBallCatItem);
}

// During play, leaving this offer leads to the fail panel. Buying also leaves through here, so the
// player lands there either way.
void PanelBallCatGift::Exit() {
  ExitOfferPanel();
  if (Group() == SceneType::Play) Enter(PanelType::Fail);
}

void PanelPiggyBank::OnEnter() {
  PanelBase::OnEnter();
  ShowCount();
  // The tips are used up by showing them: each flag is cleared, so the next entry shows none
  // unless the opener sets `showText` again. The shorter of the two lists sets the limit.
  for (std::size_t i = 0; i < TextGo.size() && i < showText.size(); ++i) {
    TextGo[i]->SetActive(showText[i]);
    showText[i] = false;
  }
}

void PanelPiggyBank::ShowCount() {
  const int coins = DataManager::GetPiggyBankGoldCount();
  if (goldCountText) goldCountText->SetText(std::to_string(coins));
  // Look 1 marks a bank that can be bought, from 30 coins on; sprite and outline share the index.
  // The full mark waits for 60.
  const int look = coins >= kBuyable ? 1 : 0;
  if (buttonImage) {
    buttonImage->sprite = buttonSprite[look];
    if (Text* outline = buttonImage->node().GetInChildren<Text>(true)) outline->outlineColor = color[look];
  }
  if (fullText) fullText->SetActive(coins >= kFull);
}

void PanelPiggyBank::Buy() {
  if (DataManager::GetPiggyBankGoldCount() < kBuyable) return;
  Click();
  BuyFromHost(kPiggyBankItem);
}

void PanelPiggyBankBonus::OnEnter() {
  PanelBase::OnEnter();
  if (goldText) goldText->SetText(std::to_string(DataManager::GetPiggyBankGoldCount()));
}

void PanelPiggyBankBonus::GetBonus() {
  Prefs::SetInt("PiggyBankOpen", 0);
  Prefs::SetInt("PiggyBankLevelCount", 0);
  ExitOfferPanel();
  // The count is read before it is cleared, and `goldValue` is set before the toast is entered,
  // because the toast reads it on entry. With 45 coins saved, the player gets 45, the toast shows
  // 45 and the bank ends closed at 0.
  const int coins = DataManager::GetPiggyBankGoldCount();
  DataManager::ChangeGoldCount(coins, node().name, "free", false);
  HostPurchaseResult::goldValue = coins;
  if (PanelManager::instance) PanelManager::instance->SetCanEnter();
  Enter(PanelType::GoldGet);
  DataManager::SetPiggyBankGoldCount(0);
}

void PanelSaleOff::OnEnter() {
  PanelBase::OnEnter();
  if (goldText) goldText->SetText(std::to_string(DataManager::goldShopValue[kSaleCoinRow]));
}

void PanelSaleOff::Buy() {
  Click();
  BuyFromHost(kSaleItem);
}

void PanelSaleOffBonus::OnEnter() {
  PanelBase::OnEnter();
  // Reads the same row as the offer panel, so the amount offered and the amount shown as received
  // agree.
  if (goldText) goldText->SetText(std::to_string(DataManager::goldShopValue[kSaleCoinRow]));
}

}  // namespace tavik
