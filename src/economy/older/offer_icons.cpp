/*
 * Draws two map badges from stored state each time they are enabled: the piggy bank with its coin
 * count, and the sale. The badges keep no copy of the offers' state, so a change made elsewhere
 * shows at the next enable. The sale badge also writes that state when it brings an expired sale
 * back.
 */
#include "economy/older/offer_icons.h"

#include <spdlog/spdlog.h>

#include "core/audio/solitaire_audio_manager.h"
#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "economy/older/older_offers.h"
#include "engine/assets/prefs.h"
#include "engine/tween/tweens.h"

namespace tavik {
namespace {

constexpr float kPulseDelay = 1;
constexpr float kPulseTime = 0.5f;
constexpr float kPulseScale = 1.05f;
// An even number of yoyo legs ends at scale 1 again: up, down, up, down, two seconds in all after
// the delay.
constexpr int kPulseLegs = 4;
constexpr int kSaleHours = 32;

// A sale whose time is up comes back once at each of these levels, for a player who never bought coins.
constexpr std::pair<const char*, int> kSaleRestarts[] = {{"ResetSaleOffInLevel30", 30},
                                                         {"ResetSaleOffInLevel50", 50}};

bool BankIsOpen() {
  return Prefs::GetInt("PiggyBankOpen") == 1;
}

// The key works in reverse: 0 means that the sale is lit.
bool SaleIsLit() {
  return Prefs::GetInt("SaleOff") == 0;
}

}  // namespace

void PiggyBankIcon::OnEnable() {
  // A pulse cut off midway would leave the badge enlarged, so the old tween goes and the scale
  // resets before a new pulse can start.
  KillTweens(node());
  node().SetLocalScale(1);
  if (iconSelf) iconSelf->SetActive(BankIsOpen());
  if (slotImage) slotImage->SetEnabled(BankIsOpen());
  const int coins = DataManager::GetPiggyBankGoldCount();
  if (countText) countText->SetText(std::to_string(coins));
  const bool full = coins >= PanelPiggyBank::kFull;
  if (gold) gold->SetActive(!full);
  if (collect) collect->SetActive(full);
  if (full) {
    TweenScale(node(), kPulseScale, kPulseTime).Delay(kPulseDelay).Loops(kPulseLegs, Loop::Yoyo);
  }
}

void PiggyBankIcon::Enter() {
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
  PanelPiggyBank::showText = {true, false, false};
  if (PanelManager::instance) PanelManager::instance->EnterPanel(PanelType::PiggyBank);
}

int SaleOff::StoredTimeLeft() {
  return Prefs::GetInt("SaleTimerHour") * 3600 + Prefs::GetInt("SaleTimerMinute") * 60 +
         Prefs::GetInt("SaleTimerSecond");
}

void SaleOff::OnEnable() {
  spdlog::error("{}", node().name);
  timer_.Stop();
  if (SaleIsLit()) StartTimer();
  Light(SaleIsLit());
  if (StoredTimeLeft() > 0) return;

  for (const auto& [flag, level] : kSaleRestarts) {
    // Each level has its own flag, set below before the sale restarts, so it can restart the sale
    // only once. The return leaves the other level for a later enable, when the stored time is
    // zero again.
    if (DataManager::GetStageStatus(level) || Prefs::GetInt(flag) != 0 ||
        Prefs::GetInt("HaveBoughtGold") != 0)
      continue;
    Prefs::SetInt(flag, 1);
    Prefs::SetInt("SaleTimerHour", kSaleHours);
    Prefs::SetInt("SaleTimerMinute", 0);
    Prefs::SetInt("SaleTimerSecond", 0);
    Prefs::SetInt("SaleOff", 0);
    Light(true);
    StartTimer();
    return;
  }
}

void SaleOff::Enter() {
  if (PanelManager::instance) PanelManager::instance->EnterPanel("SaleOff");
}

void SaleOff::Light(bool lit) {
  for (const Ref<Image>& each : image) {
    if (each) each->SetEnabled(lit);
  }
  for (const Ref<Text>& each : text) {
    if (each) each->SetEnabled(lit);
  }
  for (const Ref<Node>& each : effect) {
    if (each) each->SetActive(lit);
  }
}

void SaleOff::StartTimer() {
  timer_.Stop();
  timer_ = InvokeRepeating(0, 1, [this] { Timer(); });
}

}  // namespace tavik
