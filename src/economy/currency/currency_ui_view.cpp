/*
 * Shows the player's coins, flowers and stamina and keeps them current from global events. Plain
 * change events set a number at once, while the animated ones count up or down to it through the
 * same setters. Stamina also runs on a routine begun in Start, which takes one step of the
 * countdown per tick. Taps on the counters open the matching popups.
 */
#include "economy/currency/currency_ui_view.h"

#include "core/events/event_dispatcher.h"
#include "core/player/player_data.h"
#include "core/utility/date_time_utility.h"
#include "decor/hud/home_popups.h"
#include "engine/tween/tweens.h"

namespace tavik {

void CurrencyUIView::OnCreate() {
  auto& bus = GlobalEvents();
  bus.RegisterEvent(GlobalEventId::CoinChange, this, &CurrencyUIView::UpdateCoin);
  bus.RegisterEvent(GlobalEventId::FlowerChange, this, &CurrencyUIView::UpdateFlower);
  bus.RegisterEvent(GlobalEventId::StaminaChange, this, &CurrencyUIView::UpdateStamina);
  bus.RegisterEvent(GlobalEventId::CoinAnimChange, this, &CurrencyUIView::UpdateCoinAnim);
  bus.RegisterEvent(GlobalEventId::FlowerAnimChange, this, &CurrencyUIView::UpdateFlowerAnim);
}

// Mirrors OnCreate entry for entry; a registration added there needs its removal here, or the bus
// would keep a handler for a destroyed view.
void CurrencyUIView::OnDestroy() {
  auto& bus = GlobalEvents();
  bus.RemoveEvent(GlobalEventId::CoinChange, this, &CurrencyUIView::UpdateCoin);
  bus.RemoveEvent(GlobalEventId::FlowerChange, this, &CurrencyUIView::UpdateFlower);
  bus.RemoveEvent(GlobalEventId::StaminaChange, this, &CurrencyUIView::UpdateStamina);
  bus.RemoveEvent(GlobalEventId::CoinAnimChange, this, &CurrencyUIView::UpdateCoinAnim);
  bus.RemoveEvent(GlobalEventId::FlowerAnimChange, this, &CurrencyUIView::UpdateFlowerAnim);
}

// Uses the stamina it has been given and falls back on its own when there is none, so callers need
// no null check.
Stamina& CurrencyUIView::Lives() {
  return stamina_ ? *stamina_ : ownStamina_;
}

void CurrencyUIView::Start() {
  if (staminaText) staminaText->node().SetActive(true);
  // Both counters are loaded before the routine starts, because its first step runs without
  // waiting.
  staminaRemainingTime_ = Lives().GetRemainingTime();
  staminaInfinityRemainingTime_ = Lives().GetInfinityRemainingTime();
  StartRoutine(Ticks());
}

Routine CurrencyUIView::Ticks() {
  while (true) {
    StaminaSchedule();
    co_await Seconds(kTickInterval);
  }
}

void CurrencyUIView::UpdateCoin(int value) {
  coinCount = value;
  if (coinText) coinText->SetText(std::to_string(value));
}

void CurrencyUIView::UpdateFlower(int value) {
  FlowerCount = value;
  if (FlowerText) FlowerText->SetText(std::to_string(value));
}

void CurrencyUIView::UpdateStaminaText(int value) {
  if (staminaText) staminaText->SetText(std::to_string(value));
}

void CurrencyUIView::UpdateStamina() {
  staminaRemainingTime_ = Lives().GetRemainingTime();
  staminaInfinityRemainingTime_ = Lives().GetInfinityRemainingTime();
  StaminaSchedule();
}

// One step of the countdown: each call takes one off whichever timer is running. Unlimited stamina
// comes first and returns early, so the refill timer stands still meanwhile.
void CurrencyUIView::StaminaSchedule() {
  const auto show = [](const Ref<Text>& text, bool shown) {
    if (text) text->node().SetActive(shown);
  };
  const auto status = [this](const std::string& text) {
    if (staminaStatusText) staminaStatusText->SetText(text);
  };

  // A counter of 1 drops to 0 and is still shown as unlimited; the next call finds 0, fails the
  // test and goes on to the normal display.
  if (staminaInfinityRemainingTime_ - 1 >= 0) {
    --staminaInfinityRemainingTime_;
    if (staminaInfinityImage) staminaInfinityImage->node().SetActive(true);
    show(staminaText, false);
    status(staminaInfinityRemainingTime_ < kLongestMinuteCountdown
               ? DateTimeUtility::ToMinuteSecond(staminaInfinityRemainingTime_)
               : DateTimeUtility::ToHourMinuteSecond(staminaInfinityRemainingTime_));
    show(staminaFullText, false);
    return;
  }

  if (staminaInfinityImage) staminaInfinityImage->node().SetActive(false);
  show(staminaText, true);

  Stamina& lives = Lives();
  if (lives.IsFull()) {
    show(staminaFullText, true);
    status("");
    // Keeps the timer at its full length while nothing is missing, so the next refill starts from
    // the beginning.
    staminaRemainingTime_ = Stamina::StaminaFillDuration;
  } else {
    // Zero is still displayed for one step. From 1 the timer shows 0, and on the following step it
    // falls to -1, which reports the refill and restarts it.
    if (--staminaRemainingTime_ < 0) {
      lives.OnRemainingTimeZero();
      staminaRemainingTime_ = Stamina::StaminaFillDuration;
    }
    status(DateTimeUtility::ToMinuteSecond(staminaRemainingTime_));
    show(staminaFullText, false);
  }
  // Read last, so a count changed by OnRemainingTimeZero appears in the same step.
  UpdateStaminaText(lives.count);
}

void CurrencyUIView::UpdateCoinAnim(CountUp change) {
  const auto set = [this](int value) { UpdateCoin(value); };
  // The tween reads and writes coinCount through UpdateCoin, so the number and its text move
  // together.
  TweenValue(
      *this, [this] { return coinCount; }, set, change.total, change.milliseconds / 1000.0f);
}

void CurrencyUIView::UpdateFlowerAnim(CountUp change) {
  const auto set = [this](int value) { UpdateFlower(value); };
  TweenValue(
      *this, [this] { return FlowerCount; }, set, change.total, change.milliseconds / 1000.0f);
}

void CurrencyUIView::PlayChangeCoinAnim(float duration, int delta) {
  // Turns a change into a target that never falls below zero: 100 coins and a delta of -150 count
  // down to 0. Seconds become whole milliseconds, so 0.5 is passed on as 500.
  UpdateCoinAnim({std::max(0, coinCount + delta), static_cast<int>(duration * 1000)});
}

void CurrencyUIView::PlayChangeFlowerAnim(float duration, int delta) {
  UpdateFlowerAnim({std::max(0, FlowerCount + delta), static_cast<int>(duration * 1000)});
}

void CurrencyUIView::OnCoinClicked() {
  OpenHomePopup(PopupType::PopupCoinStore);
}

void CurrencyUIView::OnFlowerClicked() {
  OpenHomePopup(PopupType::PopupRequirePlayMatch3);
}

void CurrencyUIView::OnStaminaClicked() {
  Stamina& lives = PlayerData::current.stamina;
  // The store has nothing to offer while stamina is full or unlimited, so the tap is ignored.
  if (lives.IsFull() || lives.GetInfinityRemainingTime() > 0) return;
  OpenHomePopup(PopupType::PopupStaminaStore);
}

}  // namespace tavik
