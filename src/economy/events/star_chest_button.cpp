/*
 * Draws the star chest's progress from the banked stars and the saved step, and runs its
 * countdown. The button redraws when enabled and on each StarChestChange while it stays enabled,
 * which is how it follows a claim. The countdown reads the clock once, on enabling, and from then
 * on counts by itself.
 */
#include "economy/events/star_chest_button.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/events/event_dispatcher.h"
#include "core/player/player_data.h"
#include "core/utility/date_time_utility.h"
#include "economy/events/star_chest_event.h"

namespace tavik {

void StarChestButton::OnEnable() {
  UpdateUI();
  GlobalEvents().RegisterEvent(GlobalEventId::StarChestChange, this, &StarChestButton::UpdateUI);
}

void StarChestButton::OnDisable() {
  GlobalEvents().RemoveEvent(GlobalEventId::StarChestChange, this, &StarChestButton::UpdateUI);
}

void StarChestButton::UpdateUI() {
  if (timeText) timeText->SetActive(StarChestEvent::GetRemainingTime() > 0);
  if (!StarChestEvent::HasStepLeft()) {
    if (numText) numText->SetText(kClaimedOutText);
    if (fillImage) fillImage->fillAmount = 1;
    return;
  }
  // HasStepLeft has ruled out steps past the table; the max does the same for a negative saved
  // step, which would index before it.
  const int need = StarChestEvent::starRequire[std::max(0, StarChestEvent::CurrentStep())];
  const int bank = PlayerData::current.solitaireData.totalStar;
  if (numText) numText->SetText(fmt::format("{}/{}", bank, need));
  if (fillImage) fillImage->fillAmount = std::min(static_cast<float>(bank) / static_cast<float>(need), 1.0f);
}

void StarChestText::OnEnable() {
  timeLeft = StarChestEvent::GetRemainingTime();
  StartRoutine(Tick());
}

Routine StarChestText::Tick() {
  while (true) {
    if (timeLeft < 0) {
      node().SetActive(false);
      co_return;
    }
    --timeLeft;
    if (timeText) timeText->SetText(DateTimeUtility::ToHourMinuteSecond(timeLeft));
    co_await Seconds(1);
  }
}

}  // namespace tavik
