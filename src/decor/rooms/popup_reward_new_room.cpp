/*
 * Grants the gift of a new room, single or doubled, and shows it in the reward popup. Both buttons
 * end in GiveAndShow, behind the shared flag claimed_, which the first claim sets. The player's
 * data is changed and saved at once, while the events for the bar wait until the tiles of the
 * reward popup complete.
 */
#include "decor/rooms/popup_reward_new_room.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "core/events/event_dispatcher.h"
#include "core/player/player_data.h"
#include "core/player/serialize_event_handler.h"
#include "core/popups/popup_system.h"
#include "economy/reward/popup_reward.h"
#include "economy/reward/video_request.h"
#include "services/analytics/tracking_class.h"

namespace tavik {

void PopupRewardNewRoom::ClaimX2() {
  if (!video) return;
  const auto report = [](const char* result) { LogAnalyticsEvent(kVideoPlacement, {{"showvalue", result}}); };
  // Tested in the callback, which must not touch a popup that has gone; the copy of claimed_ keeps
  // the flag itself alive.
  const Ref<PopupRewardNewRoom> self = this;
  video->Ask(
      kVideoPlacement,
      [self, claimed = claimed_, report] {
        if (self) {
          self->ReceiveBonus(2);
        } else if (!std::exchange(*claimed, true)) {  // the gift has closed meanwhile, unclaimed
          GiveAndShow(2);
        }
        report("success");
      },
      [report] { report("failue"); });
}

void PopupRewardNewRoom::ReceiveBonus(int multiplier) {
  if (std::exchange(*claimed_, true)) return;  // the gift is leaving: a second tap grants nothing
  // With no reward popup to close this one, it closes itself.
  if (!GiveAndShow(multiplier)) CloseInternal();
}

bool PopupRewardNewRoom::GiveAndShow(int multiplier) {
  const Ref<PopupReward> reward = PopupSystem::GetOpenBuilder()
                                      .SetType(PopupType::PopupReward)
                                      .SetCurrentPopupBehaviour(CurrentPopupBehaviour::Close)
                                      .Open<PopupReward>();

  PlayerData& player = PlayerData::current;
  // Doubled, the gift is 3600 seconds and 4000 coins.
  const int seconds = multiplier * kUnlimitedSeconds;
  const int coins = multiplier * kCoins;
  player.stamina.AddInfinity(seconds);
  player.AddCoin(coins, "PopupRewardNewRoom", "free", true);
  // Saved before the reward popup is checked, so the gift counts even when it cannot be shown.
  SerializeEventHandler::SaveData();

  const auto livesLanded = [] { GlobalEvents().NotifyEvent(GlobalEventId::StaminaChange); };
  // The balance is read when the action runs, so the bar counts up to the coins of that moment.
  const auto coinsLanded = [] {
    GlobalEvents().NotifyEvent(GlobalEventId::CoinAnimChange,
                               CountUp{PlayerData::current.cointCount, kCoinCountMilliseconds});
  };
  if (!reward) {
    spdlog::warn("{} could not be opened: the gift is shown on the bar at once",
                 PopupTypeName(PopupType::PopupReward));
    livesLanded();
    coinsLanded();
    return false;
  }
  if (RewardItemController* lives = reward->Add(RewardType::CurrencyStaminaInf, seconds)) {
    lives->CompleteAction = livesLanded;
  }
  if (RewardItemController* coin = reward->Add(RewardType::CurrencyCoin, coins)) {
    coin->CompleteAction = coinsLanded;
  }
  reward->Align(kTileSpacing, kTileSpacing);
  return true;
}

}  // namespace tavik
