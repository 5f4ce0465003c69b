/*
 * Keeps lives by timestamp instead of by a running timer: each query compares the stored UTC time
 * with the clock, credits what is due and moves the timestamp on. The unlimited window works the
 * same way, and its query also marks the window as expired.
 */
#include "core/player/stamina.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>

#include "core/popups/popup_lite_message.h"
#include "core/popups/popup_system.h"
#include "core/utility/date_time_utility.h"
#include "core/utility/saturate.h"

namespace tavik {
namespace {

// Whole seconds; negative while the clock is behind `start`.
std::int64_t SecondsSince(DateTime start) {
  return (DateTime::UtcNow() - start).TotalMilliseconds() / 1000;
}

constexpr const char* kCheatWarning = "Cheat Detected!";

// Through the builder's plain open, so that it takes the place of the popup on top.
void ShowCheatWarning() {
  spdlog::warn(kCheatWarning);
  if (!PopupSystem::IsInstanceExisting() || PopupSystem::IsInstanceDestroyed()) return;

  const Ref<PopupBase> popup = PopupSystem::GetOpenBuilder().SetType(PopupType::PopupLiteMessage).Open();
  if (auto* toast = dynamic_cast<PopupLiteMessage*>(popup.Get())) toast->SetText(kCheatWarning);
}

}  // namespace

void Stamina::Add(int add, bool ignoreInfinity) {
  // Gifts still count during the unlimited window; it is the taking that is skipped.
  if (add < 0 && !ignoreInfinity && GetInfinityRemainingTime() > 0) return;

  const bool wasFull = IsFull();
  count = AddToBalance(count, add);
  // The clock starts when the count drops below the maximum. Taking a further life must not
  // restart it, or the progress towards the next one would be lost.
  if (wasFull && !IsFull()) lastTimeAdded = DateTime::UtcNow().ToString();
}

int Stamina::GetRemainingTime() {
  if (IsFull()) return 0;

  // With no stored time the clock starts now, and the full duration is returned.
  const DateTime start = lastTimeAdded.empty() ? DateTime::UtcNow() : DateTimeUtility::Get(lastTimeAdded);
  const std::int64_t elapsed = SecondsSince(start);
  // With 1200 seconds a life, 3000 elapsed give 2 lives and 2400 credited. The stored time moves
  // on by 2400, which keeps the other 600, and 2400 + 1200 - 3000 = 600 seconds remain.
  const std::int64_t due = elapsed / StaminaFillDuration;
  const std::int64_t credited = due * StaminaFillDuration;

  // A clock that was set back takes lives away again.
  const bool cheated = count + due < 0;
  count = cheated ? 1 : std::min(Saturate(count + due), MaxStaminaCount);
  lastTimeAdded = start.AddSeconds(static_cast<double>(credited)).ToString();
  if (cheated) ShowCheatWarning();

  return Saturate(credited + StaminaFillDuration - elapsed);
}

void Stamina::OnRemainingTimeZero() {
  Add(1, false);
  lastTimeAdded = DateTime::UtcNow().ToString();
}

void Stamina::AddInfinity(int timeInSec) {
  // This query sets an expired length to -1, so the other branch replaces it rather than adding to
  // it.
  if (GetInfinityRemainingTime() > 0) {
    infinityTime = SaturatingAdd(infinityTime, timeInSec);
  } else {
    infinityTime = timeInSec;
    lastTimeInfinityAdded = DateTime::UtcNow().ToString();
  }
}

int Stamina::GetInfinityRemainingTime() {
  if (infinityTime < 0) return 0;

  const std::int64_t remaining = infinityTime - SecondsSince(DateTimeUtility::Get(lastTimeInfinityAdded));
  if (remaining >= 0) return Saturate(remaining);

  infinityTime = -1;
  return 0;
}

}  // namespace tavik
