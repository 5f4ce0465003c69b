/*
 * Decides when the star chest is open, pays out its steps and keeps the step reached.
 * ClaimFromHome checks the banked stars, takes the step's price and calls ReceiveBonus, which
 * changes the player's data at once and queues tiles in the reward popup to show it. The step
 * lives in the preferences while the stars live in the player data, so a claim writes to both.
 */
#include "economy/events/star_chest_event.h"

#include <algorithm>

#include "core/events/event_dispatcher.h"
#include "core/player/player_data.h"
#include "core/player/serialize_event_handler.h"
#include "core/popups/popup_system.h"
#include "core/store/data_manager.h"
#include "core/utility/date_time_utility.h"
#include "economy/events/star_chest_steps.h"
#include "economy/reward/popup_reward.h"
#include "engine/assets/prefs.h"

namespace tavik {
namespace {

constexpr float kTileSpacing = 1.5f;
constexpr int kDaysFromWeekEndToFriday = 3;

Ref<PopupReward> OpenRewardPopup(bool playReward) {
  Ref<PopupReward> popup = PopupSystem::GetOpenBuilder()
                               .SetType(PopupType::PopupReward)
                               .SetCurrentPopupBehaviour(CurrentPopupBehaviour::HideTemporary)
                               .Open<PopupReward>();
  if (popup) popup->playCollectAnimation = playReward;
  return popup;
}

// With no popup there is no tile to wait for, so the action runs at once and the displays it
// refreshes still hear of the grant.
void AddTile(PopupReward* popup, RewardType type, int count, Action onLanding = {}) {
  if (!popup) {
    if (onLanding) onLanding();
    return;
  }
  if (RewardItemController* tile = popup->Add(type, count)) tile->CompleteAction = std::move(onLanding);
}

}  // namespace

bool StarChestEvent::Avalible() {
  if (PlayerData::current.solitaireData.lastLevelPlay <= 4) return false;
  const DayOfWeek day = DateTimeUtility::GetNow().Weekday();
  return day == DayOfWeek::Monday || day == DayOfWeek::Tuesday || day == DayOfWeek::Wednesday ||
         day == DayOfWeek::Thursday;
}

int StarChestEvent::GetRemainingTime() {
  const DateTime now = DateTimeUtility::GetNow();
  // Once this shifted end has passed, the difference turns negative, which the button and the
  // countdown both take as nothing left to show.
  const DateTime end = DateTimeUtility::EndOfWeek(now).AddDays(-kDaysFromWeekEndToFriday);
  return static_cast<int>((end - now).TotalSeconds());
}

int StarChestEvent::CurrentStep() {
  return Prefs::GetInt(currentStep);
}

void StarChestEvent::ReceiveBonus(int multiplier, bool playReward) {
  const Ref<PopupReward> popup = OpenRewardPopup(playReward);
  // The reference points into a fixed table, so it stays good after the step moves on below. Step
  // 5 with a multiplier of 2 gives 800 coins and 1800 seconds of unlimited lives.
  const ChestGift& gift = ChestGiftOf(CurrentStep());
  PlayerData& player = PlayerData::current;

  if (gift.lifeSeconds > 0) {
    player.stamina.AddInfinity(gift.lifeSeconds * multiplier);
    AddTile(popup.Get(), RewardType::CurrencyStaminaInf, gift.lifeSeconds * multiplier,
            [] { GlobalEvents().NotifyEvent(GlobalEventId::StaminaChange); });
  }
  for (const ChestGift::Item& item : gift.items) {
    if (item.type == RewardType::ToolUndo) {
      DataManager::ChangeUnDoCount(item.count, gift.position);
    } else {
      // The tool index is the distance from Tool1, which itself gives 0, so the order of the tools
      // in RewardType matters here.
      const int tool = static_cast<int>(item.type) - static_cast<int>(RewardType::Tool1);
      DataManager::ChangeToolCount(tool, item.count, item.reportedWithoutPosition ? "" : gift.position);
    }
    AddTile(popup.Get(), item.type, item.count);
  }
  const int coins = gift.coins * multiplier;
  player.AddCoin(coins, gift.position, "free", true);
  AddTile(popup.Get(), RewardType::CurrencyCoin, coins, [] {
    GlobalEvents().NotifyEvent(GlobalEventId::CoinAnimChange, CountUp{PlayerData::current.cointCount, 1000});
  });

  // The new step is stored before the event goes out, because StarChestButton::UpdateUI reads it
  // back to draw the next need.
  Prefs::SetInt(currentStep, CurrentStep() + 1);
  GlobalEvents().NotifyEvent(GlobalEventId::StarChestChange);
  if (popup) popup->Align(kTileSpacing, kTileSpacing);
}

bool StarChestEvent::ClaimFromHome() {
  int& bank = PlayerData::current.solitaireData.totalStar;
  if (!HasStepLeft()) return false;  // claimed out: the button shows full and waits for next week
  if (bank < starRequire[std::max(0, CurrentStep())]) {
    PopupSystem::GetOpenBuilder().SetType(PopupType::PopupStarChest).Open();
    return false;
  }
  // The price is taken before ReceiveBonus, which moves the step on; afterwards the same lookup
  // would give the next step's price. With 10 stars at step 0, 6 go and 4 stay towards the 9 of
  // step 1.
  bank -= starRequire[std::max(0, CurrentStep())];
  ReceiveBonus(1, true);
  SerializeEventHandler::SaveData();
  return true;
}

}  // namespace tavik
