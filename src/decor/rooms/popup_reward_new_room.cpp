#include "decor/rooms/popup_reward_new_room.h"

#include <spdlog/spdlog.h>

#include "core/events/event_dispatcher.h"
#include "core/player/player_data.h"
#include "core/popups/popup_system.h"
#include "services/ads/advertisement_manager.h"
#include "services/analytics/tracking_class.h"

namespace tavik {

void PopupRewardNewRoom::ClaimX2() {
  const auto report = [](const char* result) { LogAnalyticsEvent(kVideoPlacement, {{"showvalue", result}}); };
  AdvertisementManager::Instance().ShowRewardedVideo(
      Guard([this, report] {
        ReceiveBonus(2);
        report("success");
      }),
      [report] { report("failue"); }, kVideoPlacement);
}

void PopupRewardNewRoom::ReceiveBonus(int multiplier) {
  const auto reward = PopupSystem::GetOpenBuilder()
                          .SetType(PopupType::PopupReward)
                          .SetCurrentPopupBehaviour(CurrentPopupBehaviour::Close)
                          .Open();

  PlayerData& player = PlayerData::current;
  player.stamina.AddInfinity(multiplier * kUnlimitedSeconds);
  player.AddCoin(multiplier * kCoins, "PopupRewardNewRoom", "free", true);

  if (!reward) {
    // Until the reward popup is in the game, the tiles' ends are played at once and the gift closes.
    spdlog::warn("{} is not built yet", PopupTypeName(PopupType::PopupReward));
    GlobalEvents().NotifyEvent(GlobalEventId::StaminaChange);
    GlobalEvents().NotifyEvent(GlobalEventId::CoinAnimChange,
                               CountUp{player.cointCount, kCoinCountMilliseconds});
    CloseInternal();
  }
}

}  // namespace tavik
