/*
 * Shows the seven packs, hands out the current day's gift and counts down to midnight when today's
 * is already taken. A claim first grants the goods, then records the time and the next day and
 * saves the player. The grant reads the day index that the record advances, so the two must keep
 * this order. Goods are credited at once; the tiles of the reward popup only delay the moment when
 * the wallet display hears of them.
 */
#include "economy/daily/popup_daily_bonus.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/player/player_data.h"
#include "core/player/serialize_event_handler.h"
#include "core/popups/popup_animation.h"
#include "core/popups/popup_system.h"
#include "core/store/data_manager.h"
#include "core/utility/date_time_utility.h"
#include "economy/daily/daily_bonus_utility.h"
#include "economy/daily/daily_gifts.h"
#include "economy/reward/popup_reward.h"
#include "economy/reward/video_request.h"
#include "engine/scene/time.h"
#include "services/analytics/tracking_class.h"

namespace tavik {
namespace {

constexpr float kTileSpacingX = 1.5f;
constexpr double kSecondsADay = 86400;
// Zero-based, so this is the seventh day.
constexpr int kLastDay = 6;

// Credits each good times the multiplier, so 500 coins at 2 become 1000, and adds a tile for it
// when there is a popup. The credit doesn't depend on the popup.
void Grant(const DailyGift& gift, int multiplier, PopupReward* popup, const std::string& coinPosition) {
  PlayerData& player = PlayerData::current;
  for (const DailyGood& good : gift.goods) {
    const int count = good.count * multiplier;
    Action onLanding;
    switch (good.type) {
      case RewardType::CurrencyCoin:
        player.AddCoin(count, coinPosition, "free", true);
        onLanding = [] {
          // The count is read when the tile lands, so the display gets the total of that moment.
          GlobalEvents().NotifyEvent(GlobalEventId::CoinAnimChange,
                                     CountUp{PlayerData::current.cointCount, 1000});
        };
        break;
      case RewardType::CurrencyStaminaInf:
        player.stamina.AddInfinity(count);
        onLanding = [] { GlobalEvents().NotifyEvent(GlobalEventId::StaminaChange); };
        break;
      // Everything but coins and unlimited lives is taken for a tool and numbered from Tool1,
      // which gives 0. A new kind of reward that isn't a tool needs its own case above.
      default:
        DataManager::ChangeToolCount(static_cast<int>(good.type) - static_cast<int>(RewardType::Tool1), count,
                                     PopupDailyBonus::nameforTracking);
        break;
    }
    RewardItemController* tile = popup ? popup->Add(good.type, count) : nullptr;
    if (tile) {
      // The wallet is told when the tile completes. Without a tile it is told at once, or it would
      // go on showing the old amount. Tools have nothing to tell.
      tile->CompleteAction = std::move(onLanding);
    } else if (onLanding) {
      onLanding();
    }
  }
  if (popup) popup->Align(kTileSpacingX, gift.titleY);
}

// The flag is shared by the real and the test gift, so the event isn't logged again while it stays
// set.
void ReportDaySeven() {
  bool& sent = PlayerData::current.tempData.push_retention_day7;
  if (sent) return;
  sent = true;
  LogAnalyticsEvent("feature_selected_retention_day7");
}

Ref<PopupReward> OpenRewardPopup() {
  return PopupSystem::GetOpenBuilder()
      .SetType(PopupType::PopupReward)
      .SetCurrentPopupBehaviour(CurrentPopupBehaviour::Close)
      .Open<PopupReward>();
}

}  // namespace

void PopupDailyBonus::Show() {
  available = DailyBonusUtility::Available();
  if (available) {
    if (nextRewardTime) nextRewardTime->node().SetActive(false);
    if (rewardAvailable) rewardAvailable->SetActive(true);
    // While a gift is waiting, the close button claims it instead of just closing.
    closeAction_ = [this] { ClaimButtonPressed(); };
  } else {
    closeAction_ = [this] { CloseInternal(); };
    if (nextRewardTime) nextRewardTime->node().SetActive(true);
    if (rewardAvailable) rewardAvailable->SetActive(false);
    RestartCountdown();
  }
  // An empty pack list marks the first showing. This has to stay ahead of the loop that fills the
  // list, or the button would never be connected. The handler looks up closeAction_ on each press,
  // so later showings can change what it does.
  if (closeButton && dailyBonusUIPack.empty()) {
    closeButton->onClick.Connect(this, [this] {
      if (closeAction_) closeAction_();
    });
  }

  if (dailyBonusUIPack.empty() && packTransform) {
    for (int i = 0; i < packTransform->ChildCount(); ++i) {
      auto* pack = packTransform->Child(i).Get<UIDailyBonusPack>();
      if (!pack) continue;
      pack->SetCallback([this] { ClaimButtonPressed(); }, [this] { X2BonusPressed(); });
      pack->SetDay(i + 1);
      dailyBonusUIPack.push_back(pack);
    }
  }
  UpdateDailyBonusUIPack();

  // Closing is held back until the pop-in has finished.
  canClose = false;
  PopupAnimationUtility::AnimateScale(node(), Ease::OutBack, 0.25f, 1, kPopInTime).OnComplete(Guard([this] {
    canClose = true;
  }));
}

void PopupDailyBonus::Close(bool forceDestroying) {
  TerminateInternal(forceDestroying);
}

void PopupDailyBonus::Update() {
  if (lightTransform) {
    const Vec3 angles = lightTransform->LocalAngles();
    lightTransform->SetLocalAngles({angles.x, angles.y, angles.z + kLightTurnSpeed * Time::Delta()});
  }
}

// With day 2, packs 0 and 1 are claimed, 2 is current and 3 to 6 are still to come.
void PopupDailyBonus::UpdateDailyBonusUIPack() {
  const int day = DailyBonusUtility::GetCurrentDay();
  for (int i = 0; i < std::ssize(dailyBonusUIPack); ++i) {
    UIDailyBonusPack* pack = dailyBonusUIPack[i].Get();
    if (!pack) continue;
    if (i < day) {
      pack->SetAsClaimed();
    } else if (i == day) {
      pack->SetAsCurrent();
      if (pack->x2RewardButton) pack->x2RewardButton->node().SetActive(available);
    } else {
      pack->SetAsNext();
    }
  }
}

void PopupDailyBonus::ClaimButtonPressed() {
  spdlog::error("ClaimButtonPressed -> start");
  // Asks the stored claim time again rather than the value kept by Show, so a second press on the
  // same day grants nothing.
  if (!DailyBonusUtility::Available()) return;
  spdlog::error("ClaimButtonPressed -> success");
  ReceiveDailyBonus(1);
  Claimed("claim_reward");
}

void PopupDailyBonus::X2BonusPressed() {
  if (!DailyBonusUtility::Available() || !video) return;
  // The video may outlast the popup, so the callback tests this reference before using it. If the
  // popup is gone, the static functions still grant and record the claim.
  const Ref<PopupDailyBonus> self = this;
  video->Ask(
      "daily_bonus",
      [self] {
        if (!self) {  // the popup has gone meanwhile
          GrantToday(2, nameforTracking);
          RecordClaim("watch_ads");
          return;
        }
        self->ReceiveDailyBonus(2);
        self->Claimed("watch_ads");
      },
      [] {
        // Nothing is granted or recorded here, so the day's gift can still be claimed.
        LogAnalyticsEvent("daily_bonus", {{"watch_ads", "false"}});
      });
}

// The packs are redrawn after the record, because they read the advanced day.
void PopupDailyBonus::Claimed(const char* parameter) {
  RecordClaim(parameter);
  UpdateDailyBonusUIPack();
}

void PopupDailyBonus::RecordClaim(const char* parameter) {
  DailyBonusUtility::SaveLastReceiveTimeAsPresent();
  DailyBonusUtility::IncreaseCurrentDay();
  // Saved after both fields have changed, so that the file holds the new time together with the
  // new day.
  SerializeEventHandler::SaveData();
  LogAnalyticsEvent("daily_bonus", {{parameter, "true"}});
}

void PopupDailyBonus::ReceiveDailyBonus(int multiplier) {
  GrantToday(multiplier, node().name);
}

// Must run before RecordClaim, which moves the day on. The coins are booked under the tracking
// name on the last day and under the given popup name on the others.
void PopupDailyBonus::GrantToday(int multiplier, const std::string& popupName) {
  AudioManager::Play_SFX(AudioClipId::DailyBonus);
  const int day = DailyBonusUtility::GetCurrentDay();
  const Ref<PopupReward> popup = OpenRewardPopup();
  const std::string coinPosition = day == kLastDay ? nameforTracking : popupName;
  Grant(DailyGiftOf(day), multiplier, popup.Get(), coinPosition);
  if (day == kLastDay) ReportDaySeven();
}

// Really credits the goods to the player, but leaves the claim time and the day index alone.
void PopupDailyBonus::TestReward() {
  AudioManager::Play_SFX(AudioClipId::DailyBonus);
  const Ref<PopupReward> popup = OpenRewardPopup();
  // A copy, so that the row distance can be set without touching the table.
  DailyGift gift = TestGiftOf(testDay);
  gift.titleY = 1.5f;
  Grant(gift, 1, popup.Get(), nameforTracking);
  if (testDay == kLastDay) ReportDaySeven();
}

// Stops the running countdown first, so two never write the same text. Pausing and focus changes
// come here too, which takes the time from the clock again instead of trusting the waits.
void PopupDailyBonus::RestartCountdown() {
  countdown_.Stop();
  countdown_ = StartRoutine(Countdown());
}

// At 23:58:20.4 there are 99.6 seconds left: the text shows 99, the first wait takes 0.6 to fall
// in step with the clock's whole seconds, and 99 waits of one second then end at midnight, where
// the popup closes.
Routine PopupDailyBonus::Countdown() {
  const double sinceMidnight = DateTimeUtility::GetNow().TimeOfDay().TotalSeconds();
  const double left = kSecondsADay - sinceMidnight;
  int remaining = static_cast<int>(std::floor(left));
  const auto show = [this, &remaining] {
    if (nextRewardTime) nextRewardTime->SetText(DateTimeUtility::ToHourMinuteSecond(remaining));
  };
  show();
  co_await Seconds(left - std::floor(left));
  while (true) {
    show();
    co_await Seconds(1);
    --remaining;
    if (remaining <= 0) CloseInternal();
  }
}

}  // namespace tavik
