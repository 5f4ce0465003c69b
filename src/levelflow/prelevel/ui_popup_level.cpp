/*
 * Presents the next level and starts it, with or without a video. OnEnter drops choices that have
 * run out of units, unlocks at most one booster that is due and redraws the popup from the stored
 * data; later ToolChange events redraw the slots alone. UseTool only marks a choice, and the units
 * are taken when Play or PlayWithAds starts the level. The choices are static and outlast the
 * popup.
 */
#include "levelflow/prelevel/ui_popup_level.h"

#include <fmt/format.h>

#include "core/audio/audio_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/loading/load_scene.h"
#include "core/popups/popup_lite_message.h"
#include "core/popups/popup_system.h"
#include "core/store/data_manager.h"
#include "economy/events/x2_event.h"
#include "engine/assets/prefs.h"
#include "engine/scene/world.h"
#include "levelflow/level_exits.h"
#include "levelflow/level_numbers.h"
#include "levelflow/prelevel/level_target.h"
#include "levelflow/prelevel/popup_tool2.h"
#include "levelflow/prelevel/pre_level_boosters.h"
#include "levelflow/stores.h"
#include "play/game_manager.h"
#include "services/ads/advertisement_manager.h"
#include "services/analytics/step_reports.h"
#include "services/analytics/tracking_class.h"

namespace tavik {
namespace {

constexpr float kFadeTime = 0.1f;
constexpr float kMarkDropTime = 0.3f;
constexpr float kMarkDropScale = 3;
constexpr float kMarkPunch = 0.1f;
constexpr float kMarkPunchTime = 0.5f;
constexpr Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

// From this level on the popup offers seven hand cards for a video.
constexpr int kFirstLevelWithAdOffer = 5;
constexpr int kWatchedAdsEventCount = 5;

int ToolOf(int slot) {
  return kPreLevelBoosters[slot].tool;
}

bool IsLocked(int slot) {
  return DataManager::GetToolStatus(ToolOf(slot));
}

}  // namespace

void UiPopupLevel::Show() {
  x2Obj->SetActive(X2Event::Avalible());
  canClose = false;
  OnEnter();
  PopupAnimationUtility::AnimadeAlpha(*canvasGroup, Ease::Linear, 0, 1, kFadeTime).OnComplete([this] {
    canClose = true;
  });
  PopIn();
}

void UiPopupLevel::OnDestroy() {
  // The registration made in GetData is bound to this object, so it has to end with it.
  GlobalEvents().RemoveEvent(GlobalEventId::ToolChange, this, &UiPopupLevel::ShowAllTool);
}

void UiPopupLevel::OnEnter() {
  for (int slot = 0; slot < 3; ++slot) {
    // SpendChosenBoosters takes a unit for each choice without looking at the count, so a choice
    // kept from an earlier level is dropped here once its units are gone.
    if (DataManager::GetToolCount(ToolOf(slot)) < 1) isUseLevelTool[slot] = false;
  }
  UnLockTool();
  ShowLevel();
  ShowStar();
  ShowScore();
  for (int slot = 0; slot < 3; ++slot) ShowTool(slot);
  GetData();
  GetButton();
  if (NextLevel() < kFirstLevelWithAdOffer) playWithAdsBtn->SetActive(false);
  node().SetActive(true);
}

void UiPopupLevel::GetData() {
  // OnEnter comes here at each showing; without the flag one event would redraw the slots several
  // times over.
  if (std::exchange(subscribed_, true)) return;
  GlobalEvents().RegisterEvent(GlobalEventId::ToolChange, this, &UiPopupLevel::ShowAllTool);
}

// At most one booster is unlocked a showing, the earliest one first.
void UiPopupLevel::UnLockTool() {
  for (int slot = 0; slot < 3; ++slot) {
    // With next level 30 and slots 0 and 1 still locked, this call opens slot 0 (from level 19),
    // and the next call opens slot 1 (from level 28).
    if (NextLevel() < kPreLevelBoosters[slot].unlockLevel || !IsLocked(slot)) continue;
    DataManager::SetToolStatus(ToolOf(slot), false);
    // One free unit comes with the unlock. The lock cleared above keeps a later showing from
    // giving it again.
    DataManager::ChangeToolCount(ToolOf(slot), 1, nameforTracking);
    ShowTool(slot);
    return;
  }
}

void UiPopupLevel::ShowLevel() {
  const int level = NextLevel();
  levelText->SetText(DataManager::isHardLevel(level) ? fmt::format("Level {} - Hard", level)
                                                     : fmt::format("Level {}", level));
}

void UiPopupLevel::ShowStar() {
  const int stars = DataManager::GetStageStars(NextLevel());
  for (int n = 0; n < 3; ++n) star[n]->SetActive(n < stars);
}

void UiPopupLevel::ShowScore() {
  const std::optional<int> target = ReadTargetScore(NextLevel());
  // A target that cannot be read leaves the text blank, so no false number shows.
  scoreText->SetText(target ? std::to_string(*target) : "");
}

void UiPopupLevel::ShowTool(int toolIndex) {
  Slot& slot = slots[toolIndex];
  const bool locked = IsLocked(toolIndex);
  const int count = DataManager::GetToolCount(ToolOf(toolIndex));
  const bool chosen = isUseLevelTool[toolIndex];
  // An open slot with 2 units shows the badge with "2", or the tick once it is chosen; with no
  // units and no choice it shows the plus and a badge without a number.
  const SlotLook look = SlotLookOf(locked, count, chosen);

  // This has to come before the mark is switched on below: the drop plays only when the tick was
  // hidden, so redrawing a slot already ticked does not replay it.
  if (!locked && chosen && !slot.mark->IsActive()) PlayMarkIn(*slot.mark);

  slot.toolImage->color = look.grey ? kLockedTint : kWhite;
  slot.mark->SetActive(look.mark);
  slot.count->SetActive(look.count);
  slot.toolAdd->SetActive(look.plus);
  slot.countText->node().SetActive(look.countText);
  slot.countText->SetText(std::to_string(count));
  slot.countSlot->SetActive(look.countSlot);
  slot.lock->SetActive(look.lock);
}

void UiPopupLevel::ShowAllTool() {
  for (int slot = 0; slot < 3; ++slot) ShowTool(slot);
}

void UiPopupLevel::GetButton() {
  playButton->sprite = DataManager::isHardLevel(NextLevel()) ? hardLevelSprite : normalLevelSprite;
}

void UiPopupLevel::PlayMarkIn(Node& mark) {
  // A tick dropped again soon after the last one may still be moving, and two animations would
  // pull at the same scale.
  KillTweens(mark);
  mark.SetLocalScale(kMarkDropScale);
  Sequence(mark)
      .Append(TweenScale(mark, 1, kMarkDropTime).Ease(Ease::InQuad))
      .Append(TweenPunchScale(mark, Vec3(kMarkPunch), kMarkPunchTime, 10, 1));
}

void UiPopupLevel::UseTool(int toolIndex) {
  if (IsLocked(toolIndex)) {
    ShowToast(fmt::format("Tool unlock after level {}", kPreLevelBoosters[toolIndex].unlockLevel));
    return;
  }
  // Without units the tap leads to the store, and the choice stays as it was.
  if (DataManager::GetToolCount(ToolOf(toolIndex)) < 1) {
    const auto store = PopupSystem::GetOpenBuilder()
                           .SetType(PopupType::PopupToolStore)
                           .SetCurrentPopupBehaviour(CurrentPopupBehaviour::HideTemporary)
                           .Open<PopupTool2>();
    // The store counts tools, not slots, so slot 1 asks for tool 4. The call comes after opening
    // because the store's own Show draws the last tool offered.
    if (store) store->SetIndex(ToolOf(toolIndex));
    return;
  }
  AudioManager::Play_SFX(AudioClipId::Buttonclick);
  // No unit is taken yet, so a second tap undoes the choice at no cost.
  isUseLevelTool[toolIndex] = !isUseLevelTool[toolIndex];
  ShowTool(toolIndex);
  ReportBoosterUse(kPreLevelBoosters[toolIndex].reportName);
}

// Takes one unit for each chosen booster and leaves the choices set, since the card game reads
// them when the level starts. It is static, so the video callback can run it even when the popup
// has gone.
void UiPopupLevel::SpendChosenBoosters() {
  for (int slot = 0; slot < 3; ++slot) {
    if (!isUseLevelTool[slot]) continue;
    DataManager::ChangeToolCount(ToolOf(slot), -1, "UIpopupLevel");
    Prefs::SetInt("ToolUseCount", Prefs::GetInt("ToolUseCount") + 1);
  }
}

void UiPopupLevel::Play() {
  if (!PlayerData::current.stamina.Available()) {
    OpenLivesStore();
    return;
  }
  GameManager::sessionStart = false;
  CloseInternal();
  // The flag outlasts a level: without this line the extra cards of an earlier video would be
  // granted again on a plain play.
  extraCard = false;
  SpendChosenBoosters();
  StartNextLevel([] {
    TrackingClass::LevelStartTracking("play_btn", -1);
    ReportStep(LevelStep::Start_Level);
  });
}

void UiPopupLevel::PlayWithAds() {
  if (!PlayerData::current.stamina.Available()) {
    OpenLivesStore();
    return;
  }
  // The popup may be gone when the video ends, so only the closing depends on it; the rest of the
  // callback uses static state and starts the level either way. Neither the extra cards nor the
  // booster units are touched before the reward arrives.
  const Ref<UiPopupLevel> self = this;
  AdvertisementManager::Instance().ShowRewardedVideo(
      [self] {
        extraCard = true;
        if (self) self->CloseInternal();
        GameManager::sessionStart = false;
        SpendChosenBoosters();
        TrackingClass::LevelStartTracking("play_btn_ads", -1);
        StartNextLevel();

        int& watched = PlayerData::current.tempData.extra3MovesRewardCount;
        // The test for equality logs the event when the count reaches 5, and not for the videos
        // after it.
        if (++watched == kWatchedAdsEventCount) LogAnalyticsEvent("player_watch_5_ads_extra_3moves");
        ReportStep(LevelStep::Start_Level_3Move);
      },
      {}, "popup_playgame_add5card");
}

void UiPopupLevel::CloseBtnPress() {
  // In the game scene the popup lies over a level, so closing it also leaves for home; elsewhere
  // it just closes.
  if (World::Get().SceneName() == LoadSceneUtility::GamePlaySceneName) GoHomeFromLevel();
  CloseInternal();
  ReportStep(LevelStep::Close_PopupStart);
}

void UiPopupLevel::Testunlock() {
  // The locks go without the free unit, and UnLockTool then passes over these slots.
  for (const PreLevelBooster& booster : kPreLevelBoosters) DataManager::SetToolStatus(booster.tool, false);
}

void UiPopupLevel::AddTestUnits(int slot) {
  constexpr int kTestUnits = 10;
  DataManager::ChangeToolCount(ToolOf(slot), kTestUnits, nameforTracking);
  ShowTool(slot);
}

}  // namespace tavik
