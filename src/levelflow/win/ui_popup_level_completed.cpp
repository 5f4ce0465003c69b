/*
 * Records a won level and pays its coins and one flower. The first Show runs Open, which fixes the
 * sums and records the win; a video may then raise the coins through BonusClick. ContinueClick
 * shows an advertisement and flies the rewards to their counters, where they are paid, and the end
 * of the coin flight leads to the play popup or home. The coins already paid are kept in
 * coinsPaid_, so the flights, a pause, a quit and a late video each pay just the difference.
 */
#include "levelflow/win/ui_popup_level_completed.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/player/player_data.h"
#include "core/player/serialize_event_handler.h"
#include "core/popups/popup_system.h"
#include "core/remote/remote_config.h"
#include "core/store/data_manager.h"
#include "economy/events/star_chest_event.h"
#include "economy/events/x2_event.h"
#include "economy/reward/video_request.h"
#include "engine/base/random.h"
#include "levelflow/level_exits.h"
#include "play/game_manager.h"
#include "services/ads/advertisement_manager.h"
#include "services/ads/rectangle_banner.h"
#include "services/analytics/tracking_class.h"

namespace tavik {
namespace {

constexpr float kFadeTime = 0.1f;

// The pop-in of the rewards.
constexpr float kPopStartScale = 0.25f;
constexpr float kPopTime = 0.5f;
constexpr float kFlowerPopDelay = 0.25f;
constexpr float kCountDelay = 0.75f;
constexpr float kCountTime = 0.25f;
// The hint starts to grow after the coin count has ended, at 0.75 + 0.25 = 1 second.
constexpr float kHintDelay = 1.75f;
constexpr float kHintTime = 0.75f;

// The star chest and the theme bar.
constexpr float kChestDelay = 0.75f;
constexpr float kChestFillTime = 0.75f;
constexpr float kThemeDelay = 2.25f;
constexpr float kThemeFillTime = 0.75f;

// The video bonus, the flights and the leaving.
constexpr float kBonusCountTime = 0.75f;
constexpr float kContinueAfterBonus = 0.5f;
constexpr float kButtonShrinkTime = 0.5f;
constexpr float kFlightTime = 1.25f;
constexpr float kFlightEndScale = 0.6f;
constexpr float kBurstScale = 1.2f;
constexpr float kBurstTime = 0.25f;
constexpr float kCoinCountTime = 1.25f;
constexpr float kLeaveDelay = 0.25f;

constexpr int kWinsEvent = 30;
constexpr int kWinsBetweenHomeVisits = 5;

// RecordWin sets this to the level just won, so Open has to run before the theme bar reads it.
int LastLevelWon() {
  return PlayerData::current.solitaireData.lastLevelPlay;
}

}  // namespace

int UIPopupLevelCompleted::StarsWon() const {
  return GameManager::instance ? GameManager::instance->currentStarCount : 0;
}

void UIPopupLevelCompleted::Show() {
  canClose = false;
  Open();
  PopupAnimationUtility::AnimadeAlpha(*canvasGroup, Ease::Linear, 0, 1, kFadeTime);
  PopIn();

  flowerCoinText->SetText(std::to_string(PlayerData::current.flowerCount));
  // Coins already paid, for instance during a pause, are left out so that the flight can still
  // count them up: a balance of 540 with 40 of them paid shows as 500.
  coinText->SetText(std::to_string(PlayerData::current.cointCount - *coinsPaid_));

  const int goal = GetCurrentThemeProcess();
  // The bar starts where the previous win left it: after level 7 with a goal of 10 it reads 6/10,
  // and SetUpTheme then moves it to 7/10.
  if (goal > 0) {
    themeprogressText->SetText(fmt::format("{}/{}", LastLevelWon() - 1, goal));
    themeprogressFill->fillAmount = static_cast<float>(LastLevelWon() - 1) / static_cast<float>(goal);
  }
  SetUpTheme();
}

void UIPopupLevelCompleted::Close(bool forceDestroying) {
  AdvertisementManager::Instance().HideBanner();
  AnimatedPopup::Close(forceDestroying);
}

void UIPopupLevelCompleted::Open() {
  // The popup shows again after the collection popup closes; the win must not be recorded, nor the
  // bonus rolled, a second time.
  if (std::exchange(initialized, true)) return;

  AdvertisementManager::Instance().HideBanner();
  TrackingClass::LevelEndTracking("none", "win", GameManager::instance ? GameManager::instance->step : 0);
  // The roll is made once, and GetMultiBonus also writes its label, so the multiplier on show is
  // the one that BonusClick uses.
  multiBonus = GetMultiBonus(static_cast<float>(Random::Range(0, kVideoBonusRolls)));
  AudioManager::Play_SFX(AudioClipId::GameWin);

  lotusTransform->SetLocalScale(kPopStartScale);
  TweenScale(*lotusTransform, 1, kPopTime).Ease(curve).Delay(kFlowerPopDelay);
  tapToContinue->SetLocalScale(0);
  coinTransform->SetLocalScale(kPopStartScale);
  flowerBonusText->SetText("x1");
  starText->SetText(fmt::format("x{}", StarsWon()));
  for (int n = 0; n < 3; ++n) starIcons[n]->SetActive(n < StarsWon());
  scoreText->SetText(std::to_string(GameManager::instance ? GameManager::instance->currentScore : 0));

  coinBonusVal = CoinReward(StarsWon(), X2Event::MultiplierValue());
  CountCoinsUp(0, coinBonusVal, kCountTime, kCountDelay);
  TweenScale(*coinTransform, 1, kPopTime).Ease(curve);
  TweenScale(*tapToContinue, 1, kHintTime).Delay(kHintDelay);

  RecordWin();
}

void UIPopupLevelCompleted::RecordWin() {
  const int level = DataManager::stage;
  DataManager::SetStageScore(level, GameManager::instance ? GameManager::instance->currentScore : 0);
  DataManager::SetStageStars(level, StarsWon());
  PlayerData::current.solitaireData.lastLevelPlay = level;
  if (DataManager::GetStageStatus(level + 1)) DataManager::SetStageStatus(level + 1, false);

  int& wins = PlayerData::current.tempData.winLevelCount;
  // Logged on the thirtieth win alone, since the count must equal the limit exactly.
  if (++wins == kWinsEvent) LogAnalyticsEvent("player_win_level_30");
}

// Counts only the number on display; the sum to pay stays in coinBonusVal, so a count cut short
// changes no payment. The tween belongs to coinBonusText, which is how BonusClick can finish it
// early.
void UIPopupLevelCompleted::CountCoinsUp(int from, int to, float duration, float delay) {
  shownCoinBonus_ = from;
  coinBonusText->SetText(std::to_string(from));
  TweenField(*coinBonusText, shownCoinBonus_, to, duration).Ease(Ease::Linear).Delay(delay).OnUpdate([this] {
    coinBonusText->SetText(std::to_string(shownCoinBonus_));
  });
}

float UIPopupLevelCompleted::GetMultiBonus(float probality) {
  const VideoBonus bonus = VideoBonusOf(static_cast<int>(probality));
  multiBonusText->SetText(bonus.label);
  return bonus.multiplier;
}

// Returns the first goal that is not below the last level won, so the goals must be in rising
// order. With goals 5 and 12, a win at level 5 still gives 5 and fills the bar, level 6 gives 12,
// and level 13 gives -1, which SetUpTheme shows as "full".
int UIPopupLevelCompleted::GetCurrentThemeProcess() const {
  for (const int goal : unlockThemeProcess) {
    if (goal >= LastLevelWon()) return goal;
  }
  return -1;
}

void UIPopupLevelCompleted::SetUpTheme() {
  const int goal = GetCurrentThemeProcess();
  if (goal == -1) {
    themeprogressText->SetText("full");
    themeprogressFill->fillAmount = 1;
    return;
  }
  StartRoutine(AnimationTheme(static_cast<float>(LastLevelWon()) / static_cast<float>(goal)));
}

Routine UIPopupLevelCompleted::AnimationTheme(float endValue) {
  co_await Seconds(kThemeDelay);
  TweenField(*themeprogressFill, themeprogressFill->fillAmount, endValue, kThemeFillTime).OnComplete([this] {
    themeprogressText->SetText(fmt::format("{}/{}", LastLevelWon(), GetCurrentThemeProcess()));
  });
}

void UIPopupLevelCompleted::UpdateStarChest() {
  // The current step is the index into starRequire, so each reading of that table follows a
  // HasStepLeft test.
  if (!StarChestEvent::Avalible() || !StarChestEvent::HasStepLeft()) {
    starChestObj->SetActive(false);
    return;
  }
  const int banked = PlayerData::current.solitaireData.totalStar;
  const int won = StarsWon();
  const int needed = StarChestEvent::starRequire[StarChestEvent::CurrentStep()];
  numText->SetText(fmt::format("{}/{}", banked, needed));
  fillImage->fillAmount = static_cast<float>(banked) / static_cast<float>(needed);

  // With 8 stars banked, 3 won and 10 needed, the bar runs from 0.8 to its cap of 1, and the label
  // then reads 11/10.
  const float filled = std::min(static_cast<float>(banked + won) / static_cast<float>(needed), 1.0f);
  TweenField(*fillImage, fillImage->fillAmount, filled, kChestFillTime)
      .Delay(kChestDelay)
      .OnComplete([this, won] {
        // The stars enter the bank only when the bar has filled. The number is captured at the
        // start, so the bank receives what the bar showed.
        PlayerData::current.solitaireData.AddStar(won);
        ShowChestCount();
      });
}

void UIPopupLevelCompleted::ShowChestCount() {
  if (!StarChestEvent::HasStepLeft()) {
    starChestObj->SetActive(false);
    return;
  }
  const int banked = PlayerData::current.solitaireData.totalStar;
  const int needed = StarChestEvent::starRequire[StarChestEvent::CurrentStep()];
  numText->SetText(fmt::format("{}/{}", banked, needed));
  fillImage->fillAmount = std::min(static_cast<float>(banked) / static_cast<float>(needed), 1.0f);
}

void UIPopupLevelCompleted::StarChestClaim() {
  // Once Continue has gone ahead the popup is flying its rewards away and leaves by itself.
  if (continueClick || !StarChestEvent::HasStepLeft()) return;
  int& bank = PlayerData::current.solitaireData.totalStar;
  const int needed = StarChestEvent::starRequire[StarChestEvent::CurrentStep()];
  if (bank < needed) return;

  // Only the cost leaves the bank: 11 stars against a need of 10 keep 1 for the next step.
  bank -= needed;
  StarChestEvent::ReceiveBonus(1, false);
  SerializeEventHandler::SaveData();
  ShowChestCount();
}

void UIPopupLevelCompleted::BonusClick() {
  if (watchadsSuccess || !video) return;
  const Ref<UIPopupLevelCompleted> self = this;
  const int base = CoinReward(StarsWon(), X2Event::MultiplierValue());
  // Both sums are worked out before the video, since the popup may be gone when it ends. The cast
  // drops the fraction: 1.5 times 25 gives 37.
  const int bonus = static_cast<int>(multiBonus * static_cast<float>(base));
  video->Ask("Bonus_coin_game_end",
             [self, base, bonus, paid = coinsPaid_] {
               if (!self) {  // the popup has gone meanwhile, and has paid the coins of the stars
                 // The callback shares the paid counter with the popup: if 20 coins were paid and
                 // the bonus total is 40, this adds 20.
                 PayUpTo(*paid, bonus);
                 GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, PlayerData::current.cointCount);
                 return SerializeEventHandler::SaveData();
               }
               if (self->watchadsSuccess) return;
               UIPopupLevelCompleted& popup = *self;
               // The first count may still be running, and two counts would write to the same
               // text.
               CompleteTweens(*popup.coinBonusText);
               popup.watchadsSuccess = true;
               // The bonus replaces the sum of the stars and is not added to it, so the count goes
               // on from base to the new total.
               popup.coinBonusVal = bonus;
               popup.CountCoinsUp(base, popup.coinBonusVal, kBonusCountTime, 0);
               popup.bonusBtn->SetActive(false);
               // Goes on by itself half a second after the count ends. If Continue was pressed
               // meanwhile, the continueClick flag turns this call away.
               popup.Invoke(kBonusCountTime + kContinueAfterBonus, [self] {
                 if (self) self->ContinueClick();
               });
             },
             {});
}

void UIPopupLevelCompleted::ContinueClick() {
  if (continueClick) return;
  const Ref<UIPopupLevelCompleted> self = this;
  AdvertisementManager::Instance().ShowInterstitial("level_success", [self] {
    // The flag is set only when the advertisement is over, so several presses may get this far;
    // the exchange lets just the first one start the flights.
    if (!self || std::exchange(self->continueClick, true)) return;
    TweenScale(*self->FlowerB, 0, kButtonShrinkTime);
    TweenScale(*self->CoinB, 0, kButtonShrinkTime);
    self->StartRoutine(self->Flights(0));
  });
}

// Moves the item along a curve and ends once the progress reaches 1, so a caller can await the
// landing. The progress is held in shared memory because the tween and this routine both use it
// and need not end together.
Routine UIPopupLevelCompleted::Fly(Ref<Node> item, Ref<Node> control, Ref<Node> target) {
  // A curve that starts each step from where the item is, so that it bends towards the control point.
  auto share = std::make_shared<float>(0);
  item->SetParent(&node(), true);  // Above the window and its ribbon.
  TweenScale(*item, kFlightEndScale, kFlightTime);
  TweenValue(
      *item, [share] { return *share; }, [share](float value) { *share = value; }, 1.0f, kFlightTime)
      .Ease(eases)
      .OnUpdate([item, control, target, share] {
        if (!item || !control || !target) return;
        const float t = *share;
        const Vec3 from = item->Position();
        // The weights are those of a quadratic Bezier curve. At progress 1 they are 0, 0 and 1, so
        // the item lands exactly on the target wherever the earlier steps took it.
        item->SetPosition((1 - t) * (1 - t) * from + 2 * t * (1 - t) * control->Position() +
                          t * t * target->Position());
      });
  while (*share < 1) co_await NextFrame();
}

// The two flights run side by side. The flower's simply ends, while the coins' flight goes on to
// Leave.
Routine UIPopupLevelCompleted::Flights(float delaytime) {
  co_await Seconds(delaytime);
  StartRoutine(FlyFlower());
  StartRoutine(FlyCoins());
  AppBannerRectangleAdManager::Instance().HideBannerRectangle();
}

Routine UIPopupLevelCompleted::FlyFlower() {
  co_await Fly(lotusTransform, lotusControlTransform, lotusTargetTransform);
  lotusTransform->SetActive(false);
  effectTransform->SetActive(true);
  TweenScale(*effectTransform, kBurstScale, kBurstTime).OnComplete([this] {
    effectTransform->SetActive(false);
  });
  AudioManager::Instance().PlaySFX(AudioClipId::AddCoin);
  // Paid before the text below is written, so that the counter includes the new flower.
  PayFlower();
  flowerCoinText->SetText(std::to_string(PlayerData::current.flowerCount));
}

Routine UIPopupLevelCompleted::FlyCoins() {
  co_await Fly(coinTransform, coinControlTransform, coinTargetTransform);
  coinTransform->SetActive(false);
  // Coins paid ahead of the landing are taken off again, so the count rises from the balance
  // before the reward and ends at the true one. A reward of 0 passes the waiting loop at once.
  const int before = PlayerData::current.cointCount - *coinsPaid_;
  auto counted = std::make_shared<int>(0);
  TweenValue(
      *coinText, [counted] { return *counted; }, [counted](int value) { *counted = value; }, coinBonusVal,
      kCoinCountTime)
      .Ease(Ease::InOutSine)
      .OnUpdate([this, before, counted] { coinText->SetText(std::to_string(before + *counted)); });
  while (*counted < coinBonusVal) co_await NextFrame();
  PayCoins();
  StartRoutine(Leave());
}

void UIPopupLevelCompleted::PayFlower() {
  if (std::exchange(flowerPaid_, true)) return;
  PlayerData::current.AddFlower(1);
}

void UIPopupLevelCompleted::PayCoins() {
  PayUpTo(*coinsPaid_, coinBonusVal);
}

// Raises the amount paid to the given total: with 20 paid and a total of 60 it adds 40, and a
// repeated call finds nothing owed. A total below what was paid takes nothing back.
void UIPopupLevelCompleted::PayUpTo(int& paid, int total) {
  const int owed = total - paid;
  if (owed <= 0) return;
  paid = total;
  PlayerData::current.AddCoin(owed, "LevelComplete", "free", true);
}

void UIPopupLevelCompleted::PayWhatIsOwed() {
  // Before Open has run there is no win to pay for.
  if (!initialized) return;
  PayFlower();
  PayCoins();
}

void UIPopupLevelCompleted::OnApplicationPause(bool paused) {
  if (!paused || !initialized) return;
  // A paused app may be ended by the system without a quit call, so the reward is paid and saved
  // now. The flights may still play on afterwards, but they add nothing more.
  PayWhatIsOwed();
  SerializeEventHandler::SaveData();
}

void UIPopupLevelCompleted::OnApplicationQuit() {
  if (!initialized) return;
  PayWhatIsOwed();
  SerializeEventHandler::SaveData();
}

Routine UIPopupLevelCompleted::Leave() {
  co_await Seconds(kLeaveDelay);
  canClose = true;
  CloseInternal();

  if (RemoteConfig::config_backtohome == 0) {
    ShowPlayPopup();
    co_return;
  }
  // With showCount from 0 to 3 the play popup follows, and with 4 the way leads home, so every
  // fifth counted win does. Wins under a setting of 0 return earlier and are not counted.
  if ((showCount + 1) % kWinsBetweenHomeVisits == 0) {
    GoHomeFromLevel();
  } else {
    ShowPlayPopup();
  }
  ++showCount;
}

void UIPopupLevelCompleted::ShowThemePopup() {
  const Ref<PopupBase> collection = PopupSystem::GetOpenBuilder()
                                        .SetType(PopupType::PopupCollection)
                                        .SetCurrentPopupBehaviour(CurrentPopupBehaviour::HideTemporary)
                                        .Open();
  if (!collection) spdlog::error("The game has no collection popup to open");
}

// Goes straight into the level without the play popup, and leaves showCount as it is.
void UIPopupLevelCompleted::PlayNextLevel() {
  canClose = true;
  CloseInternal();
  ReloadLevel();
}

void UIPopupLevelCompleted::ShowPlayPopup() {
  PopupSystem::Instance().ShowPopup(PopupType::PopupGameStart, CurrentPopupBehaviour::Close, Action{}, true,
                                    0);
}

}  // namespace tavik
