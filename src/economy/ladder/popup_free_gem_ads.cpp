/*
 * Pays out the free-coin ladder one step per watched video and animates the result. WatchAds asks
 * for the video, and its success leads to OnRewardSucessful, which grants and saves the step first
 * and then runs the sound, the coin count and the particle stream, so the animation shows only
 * what is already stored. canWatchAds blocks further requests from the tap until the video fails
 * or the count ends. With autoReward set, the same payout runs a frame after Show without a video.
 */
#include "economy/ladder/popup_free_gem_ads.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/player/player_data.h"
#include "core/player/serialize_event_handler.h"
#include "core/popups/popup_animation.h"
#include "core/utility/execute_utility.h"
#include "economy/effects/collect_particles.h"
#include "economy/ladder/free_gem_ads_utility.h"
#include "economy/reward/video_request.h"
#include "engine/scene/time.h"
#include "services/analytics/tracking_class.h"

namespace tavik {
namespace {

constexpr int kLastStep = 6;
constexpr float kParticleRate = 20;
constexpr float kDegreesARadian = 57.29578f;

}  // namespace

void PopupFreeGemAds::OnCreate() {
  PopupBase::OnCreate();
  shownCoins_ = PlayerData::current.cointCount;
  if (gemCountText) gemCountText->SetText(std::to_string(shownCoins_));
  if (gemPacks) {
    for (int i = 0; i < gemPacks->ChildCount(); ++i) {
      // Children without the component are skipped, so an index in the list counts step views, and
      // their order under gemPacks is the order of the steps.
      if (auto* step = gemPacks->Child(i).Get<UIFreeGemAdReward>()) freeGemAdRewards.push_back(step);
    }
  }
  UpdateRewardPack();
}

void PopupFreeGemAds::Show() {
  Node& body = mainTransform ? *mainTransform : node();
  if (canvasGroup) canvasGroup->alpha = 1;
  canClose = false;
  if (canvasGroup) PopupAnimationUtility::AnimadeAlpha(*canvasGroup, Ease::Linear, 0, 1, 0.1f);
  PopupAnimationUtility::AnimateScale(body, Ease::OutBack, 0.75f, 1, 0.25f).OnComplete(Guard([this] {
    // With an automatic reward the popup stays locked here; the end of the coin count unlocks it
    // instead.
    if (!autoReward) canClose = true;
  }));
  // The flag is read inside the callback, so AutoReward still takes effect when it is called after
  // Show in the same frame.
  ExecuteUtility::ExecuteNextFrame(this, [this] {
    if (autoReward) OnRewardSucessful();
  });
}

void PopupFreeGemAds::Close(bool forceDestroying) {
  Node& body = mainTransform ? *mainTransform : node();
  if (canvasGroup) PopupAnimationUtility::AnimadeAlpha(*canvasGroup, Ease::Linear, 1, 0, 0.1f);
  PopupAnimationUtility::AnimateScale(body, Ease::OutQuart, 1, 0.8f, 0.1f)
      .OnComplete(Guard([this, forceDestroying] { TerminateInternal(forceDestroying); }));
}

void PopupFreeGemAds::Update() {
  if (lightTransform) {
    const Vec3 angles = lightTransform->LocalAngles();
    lightTransform->SetLocalAngles({angles.x, angles.y, angles.z + kLightTurnSpeed * Time::Delta()});
  }
}

void PopupFreeGemAds::UpdateRewardPack() {
  const int current = FreeGemAdsUtility::GetRewardCounter();
  for (int i = 0; i < std::ssize(freeGemAdRewards); ++i) {
    UIFreeGemAdReward* step = freeGemAdRewards[i].Get();
    if (!step) continue;
    // The table has seven entries, so gemPacks may hold at most seven step views; at() throws on
    // an eighth.
    const int coins = FreeGemAdsUtility::rewardCounts.at(i);
    if (i < current) {
      step->SetAsClaimed();
    } else if (i == current) {
      step->SetAsCurrent(coins);
    } else {
      step->SetAsNext(coins);
    }
  }
}

void PopupFreeGemAds::WatchAds() {
  if (!canWatchAds || !video) return;
  canWatchAds = false;
  // The success callback tests this reference itself, because a watched video must pay out even
  // when the popup has gone. The failure callback has only the popup to reset and a line to log,
  // so it goes through Guard.
  const Ref<PopupFreeGemAds> self = this;
  video->Ask(
      "free_gem_ads",
      [self] {
        if (self) return self->OnRewardSucessful();
        GrantStep();  // the popup has gone meanwhile
        GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, PlayerData::current.cointCount);
        GlobalEvents().NotifyEvent(GlobalEventId::StaminaChange);
      },
      Guard([this] { OnVideoFailed(); }));
}

void PopupFreeGemAds::OnVideoFailed() {
  canClose = true;
  canWatchAds = true;
  canPlayAddCoinSFX = false;
  LogAnalyticsEvent("Free_gem_ads", {{"Rewarded_video_status", "false"}});
}

void PopupFreeGemAds::OnRewardSucessful() {
  canWatchAds = false;
  PlayerData& player = PlayerData::current;
  // The balance, the step and its coins are read before GrantStep, which changes all three. At
  // step 1 with 500 coins, this keeps 500, 1 and 200, and the count then runs from 500 to 700.
  const int before = player.cointCount;
  const int step = FreeGemAdsUtility::GetRewardCounter();
  const int coins = FreeGemAdsUtility::GetCurrentRewardCount();
  GrantStep();
  AudioManager::Play_SFX(AudioClipId::DailyBonus);

  // The count follows the timing of the particle stream when there is one, so that the number
  // starts to climb after the particles' travel time.
  const float delay = collectParticles ? collectParticles->GetParticleMoveDuration() : kCountDelay;
  const float duration = collectParticles ? collectParticles->GetDuration() : kCountTime;
  shownCoins_ = before;
  TweenField(*this, shownCoins_, player.cointCount, duration)
      .Delay(delay)
      .OnStart([this, coins] { StartRoutine(CoinSounds(coins)); })
      .OnUpdate([this] {
        if (gemCountText) gemCountText->SetText(std::to_string(shownCoins_));
      })
      .OnComplete([this] {
        canWatchAds = true;
        canPlayAddCoinSFX = false;
        canClose = true;
        // The step views move on only now, so the step just paid stays marked as current while the
        // count runs, although the saved counter is already one further.
        UpdateRewardPack();
      });

  // There may be fewer step views than ladder steps, so the index is checked before the icon is
  // used as the stream's start.
  if (step < std::ssize(freeGemAdRewards) && freeGemAdRewards[step]) {
    if (Node* icon = freeGemAdRewards[step]->GetIconImage()) StreamCoins(*icon);
  }
  GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, player.cointCount);
  GlobalEvents().NotifyEvent(GlobalEventId::StaminaChange);
  LogAnalyticsEvent("Free_gem_ads", {{"Rewarded_video_status", "true"}});
}

void PopupFreeGemAds::GrantStep() {
  bool& sentLastStep = PlayerData::current.tempData.push_freeGems7th_event;
  // This test has to come before the counter moves, since the last step then wraps to 0. The flag
  // sits in the player data and keeps the event from being sent again on later rounds.
  if (FreeGemAdsUtility::GetRewardCounter() == kLastStep && !sentLastStep) {
    sentLastStep = true;
    LogAnalyticsEvent("feature_selected_predict_ad_gem_end");
  }
  FreeGemAdsUtility::RewardCurrent();
  FreeGemAdsUtility::IncreaseFreeGemAdCounter();
  SerializeEventHandler::SaveData();
}

void PopupFreeGemAds::StreamCoins(Node& from) {
  if (!collectParticles) return;
  CollectParticles& stream = *collectParticles;
  const Vec3 start = from.Position();
  const Vec3 target = stream.targetTransform ? stream.targetTransform->Position() : stream.targetPosition;
  stream.node().SetPosition(start);
  // The stream points up at angle 0, hence the 90 degrees taken off: a target straight above gives
  // 90 - 90 = 0, and one straight to the right gives 0 - 90 = -90.
  stream.SetRotateAngle(std::atan2(target.y - start.y, target.x - start.x) * kDegreesARadian - 90);
  stream.SetSpawnRate(kParticleRate);
  stream.Play();
}

Routine PopupFreeGemAds::CoinSounds(int limit) {
  canPlayAddCoinSFX = true;
  // The limit is one sound per coin, but the flag mostly ends the loop first: 100 coins would take
  // 15 seconds, while a one-second count clears the flag after about seven sounds.
  for (int played = 0; canPlayAddCoinSFX && played < limit; ++played) {
    AudioManager::Play_SFX(AudioClipId::AddCoin);
    co_await Seconds(kCoinSoundInterval);
  }
}

}  // namespace tavik
