/*
 * Runs the older lives on wall-clock time: a saved stamp and a saved countdown let lives come back
 * even for time spent away. Strength's clock ticks once a second, adds the lives that are due and
 * broadcasts the remaining time through OnTimer, which the lives shop shows as well. The shop
 * charges coins, or gives its first refill free, then opens the bonus toast. Buying unlimited
 * lives writes a second stamp, from which ShowUnlimitedTime counts one day down.
 */
#include "economy/older_lives/strength.h"

#include <fmt/format.h>

#include "core/audio/solitaire_audio_manager.h"
#include "core/core_signals.h"
#include "core/panels/panel_manager.h"
#include "core/player/player_data.h"
#include "core/store/data_manager.h"
#include "core/store/day_stamp.h"
#include "economy/older/panel_gold_shop.h"
#include "engine/assets/prefs.h"
#include "engine/routine/routine.h"
#include "services/host/system_porting.h"

namespace tavik {
namespace {

// Time of the last Tick, so the next one knows how many seconds have passed.
constexpr const char* kClockStamp = "Strength";
constexpr const char* kUnlimitedStamp = "UnLimitLife_";
// strengthRecover is in minutes: 15 gives 900 seconds a life.
constexpr int kLifeSeconds = DataManager::strengthRecover * 60;
constexpr const char* kFull = "Full";

void Click() {
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
}

std::string TwoDigits(int value) {
  return fmt::format("{:02}", value);
}

void EnterPanel(PanelType type) {
  if (PanelManager::instance) PanelManager::instance->EnterPanel(type);
}

// With too few coins the coin shop opens instead, and nothing is charged.
bool Pay(int coins, const std::string& name) {
  // Exactly enough coins pass: 49 coins buy the 49-coin window.
  if (DataManager::GetGoldCount() < coins) {
    EnterPanel(PanelType::GoldShop);
    CoreSignals::hideBannerRectangle.Emit();
    return false;
  }
  DataManager::ChangeGoldCount(-coins, name, "free", false);
  return true;
}

}  // namespace

void Strength::OnCreate() {
  instance = this;
  DataManager::OnStrengthChange.Connect(this, [this] { ShowStrength(); });
}

void Strength::OnEnable() {
  ShowStrength();
  StartRoutine(Clock());
}

void Strength::ShowStrength() {
  const bool unlimited = DataManager::IsStrengthUnlimited();
  if (icon[0]) icon[0]->SetActive(!unlimited);
  if (icon[1]) icon[1]->SetActive(unlimited);
  if (strengthText) strengthText->SetText(std::to_string(DataManager::GetStrengthCount()));
}

void Strength::ButtonAdd() {
  Click();
}

Routine Strength::Clock() {
  for (;;) {
    Tick();
    co_await Seconds(1);
  }
}

// Settles the time since the last tick, be it one second or a night away. With 900 seconds a life,
// 2000 seconds elapsed and 02:00 left on the saved countdown: 2 whole lives, rest 200, due 120. As
// 200 >= 120 a third life is added, and 120 - 200 + 900 = 820 seconds remain, shown as 13:40.
void Strength::Tick() {
  const int elapsed = DayStamp::Load(kClockStamp).SecondsSince();
  DataManager::ChangeStrengthCount(elapsed / kLifeSeconds);

  const int rest = elapsed % kLifeSeconds;
  const int due = Prefs::GetInt("StrengthTimerMinute") * 60 + Prefs::GetInt("StrengthTimerSecond");
  int countdown = due - rest;
  // A rest equal to the countdown also earns the life; the new countdown is then a full 900
  // seconds.
  if (rest >= due) {
    DataManager::ChangeStrengthCount(1);
    countdown = due - rest + kLifeSeconds;
  }
  // Saved on every tick, full or not; otherwise the same seconds would be counted again. The part
  // of a life already waited for lives on in the two timer prefs.
  DayStamp::Now().Save(kClockStamp);

  if (DataManager::GetStrengthCount() < DataManager::GetSteengthMax()) {
    const int minutes = countdown / 60;
    const int seconds = countdown % 60;
    Prefs::SetInt("StrengthTimerMinute", minutes);
    Prefs::SetInt("StrengthTimerSecond", seconds);
    const std::string text = TwoDigits(minutes) + ":" + TwoDigits(seconds);
    // One digit for each image: 13:40 gives 1, 3, 4, 0.
    const int digits[] = {minutes / 10 % 10, minutes % 10, seconds / 10 % 10, seconds % 10};
    for (int i = 0; i < 4; ++i) {
      if (timerImage[i]) timerImage[i]->sprite = timerSprite[digits[i]];
    }
    if (timerText) {
      timerText->SetText(text);
      timerText->node().SetActive(true);
    }
    if (fullText) fullText->SetActive(false);
    // Both forms go out each second. A listener that shows whatever arrives ends on the bare time.
    OnTimer.Emit("Next life in " + text);
    OnTimer.Emit(text);
    return;
  }
  // At the maximum the countdown is held at one whole life, 14:60 or 900 seconds for 15 minutes,
  // so the wait starts afresh once a life is spent.
  Prefs::SetInt("StrengthTimerMinute", DataManager::strengthRecover - 1);
  Prefs::SetInt("StrengthTimerSecond", 60);
  ShowStrength();
  if (timerText) {
    timerText->SetText(kFull);
    timerText->node().SetActive(false);
  }
  if (fullText) fullText->SetActive(true);
  OnTimer.Emit(kFull);
}

void ShowUnlimitedTime::OnEnable() {
  repeat_ = InvokeRepeating(0, 1, [this] { ShowTimer(); });
}

void ShowUnlimitedTime::ShowTimer() {
  const int elapsed = DayStamp::Load(kUnlimitedStamp).SecondsSince();
  // At exactly one day it still shows 00:00:00; the next step stops the repeat and hides the text.
  // After that only another OnEnable starts it again.
  if (elapsed > DayStamp::kSecondsPerDay) {
    repeat_.Stop();
    if (time) time->node().SetActive(false);
    return;
  }
  const int left = DayStamp::kSecondsPerDay - elapsed;
  if (time) {
    time->node().SetActive(true);
    // 3661 seconds after the purchase 82739 are left, shown as 22:58:59.
    time->SetText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
  }
}

void PanelLivesShop::GetData() {
  Strength::OnTimer.Connect(this, [this](const std::string& text) { ShowTimer(text); });
  PanelBase::GetData();
}

void PanelLivesShop::OnEnter() {
  PanelBase::OnEnter();
  const bool isFree = PlayerData::current.stamina.count == 0;
  if (free) free->SetActive(isFree);
  if (price) price->SetActive(!isFree);
}

void PanelLivesShop::ShowTimer(const std::string& text) {
  // Compares with the very text Tick emits when lives are full, so both must keep using kFull.
  const bool isFull = text == kFull;
  if (timerText) {
    timerText->SetText(text);
    timerText->node().SetActive(!isFull);
  }
  if (full) full->SetActive(isFull);
}

void PanelLivesShop::Buy() {
  Click();
  // Checked before paying, so full lives cost neither coins nor the free refill.
  if (DataManager::GetStrengthCount() >= DataManager::GetSteengthMax()) return;
  const bool isFree = PlayerData::current.stamina.count == 0;
  if (!isFree) {
    if (!Pay(DataManager::strengthPrice, node().name)) return;
  } else {
    // Uses up the free refill: a count other than 0 means every later one is paid for.
    PlayerData::current.stamina.count = 1;
  }
  DataManager::ChangeStrengthCount(DataManager::GetSteengthMax());
  PanelBonusGet::toolIndex = kRefillPicture;
  EnterPanel(PanelType::BonusGet);
  if (isFree) {
    if (free) free->SetActive(false);
    if (price) price->SetActive(true);
  }
}

void PanelLivesShop::BuyUnLimitLife() {
  if (!Pay(kUnlimitedPrice, node().name)) return;
  PanelBonusGet::toolIndex = kUnlimitedPicture;
  EnterPanel(PanelType::BonusGet);
  // Starts the window anew from now; ShowUnlimitedTime reads this same stamp.
  DayStamp::Now().Save(kUnlimitedStamp);
  DataManager::ChangeStrengthCount(DataManager::GetSteengthMax());
}

void PanelLivesShop::ButAddMaxStrength() {
  if (!Pay(kMaxLifePrice, node().name)) return;
  PanelBonusGet::toolIndex = kRefillPicture;
  EnterPanel(PanelType::BonusGet);
  // Stored before the refill, which asks for the maximum again.
  Prefs::SetInt("StengthMax", DataManager::GetSteengthMax() + 1);
  DataManager::ChangeStrengthCount(DataManager::GetSteengthMax());
}

void PanelLivesShop::Share() {
  Click();
  SystemPorting::OpenShare();
}

void PanelLivesShop::Exit() {
  if (PanelManager::instance) PanelManager::instance->ExitPanel();
}

}  // namespace tavik
