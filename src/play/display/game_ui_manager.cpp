/*
 * Connects the events of the level and of the popups to the widgets of the play screen. Creation
 * makes the connections; a level then runs from the initialize event, through changes of score,
 * combo and counts, to the reset event. The goals come from the `GameManager` instance, which has
 * to exist and hold the level's values before the initialize event arrives.
 */
#include "play/display/game_ui_manager.h"

#include "core/audio/audio_manager.h"
#include "core/player/player_data.h"
#include "core/popups/popup_system.h"
#include "play/game_manager.h"
#include "play/play_events.h"
#include "services/ads/rectangle_banner.h"

namespace tavik {

void GameUIManager::OnCreate() {
  instance = this;
  ListenToLevel();
  ListenToPopups();
}

void GameUIManager::ListenToLevel() {
  PlayEvents::initialize.Connect(this, [this] { Initialize(); });
  PlayEvents::resetData.Connect(this, [this] { ResetData(); });
  PlayEvents::changeScore.Connect(this, [this](int score) { ChangeScore(score); });
  PlayEvents::showTargetCard.Connect(this, [this](int index, bool shown) { ShowTargetCard(index, shown); });
  PlayEvents::showBlueCard.Connect(this, [this](int index, bool shown) { ShowBlueCard(index, shown); });
  PlayEvents::showTargetCombo.Connect(this, [this] { ShowTargetCombo(); });
  PlayEvents::showCurrentCombo.Connect(
      this, [this](int value, bool canBonus) { ShowCurrentCombo(value, canBonus); });
  PlayEvents::canTouchUI.Connect(this, [this](bool can) { CanTouchUI(can); });
  PlayEvents::showHandCount.Connect(this, [this](int count) { ShowHandCardCount(count); });
  PlayEvents::showBossCount.Connect(this, [this](int count) { ShowBossCardCount(count); });
  PlayEvents::saveAreaSlide.Connect(this, [this](bool complete) { SlideSaveArea(complete); });
  PlayEvents::closeUnDo.Connect(this, [this] { unDoButton->CloseUnDo(); });
  PlayEvents::openUnDo.Connect(this, [this] { unDoButton->OpenUnDo(); });
  PlayEvents::unLockTool.Connect(this, [this] { toolInPlay->UnLockTool(); });
}

// Works on the tween that `UI_SaveArea::Initialize` prepares and holds, so the initialize event
// has to come first. Completing it puts the panel in its place at once; playing it lets the panel
// slide.
void GameUIManager::SlideSaveArea(bool complete) {
  if (complete) {
    saveArea->ani.Complete();
  } else {
    saveArea->ani.Play();
  }
}

void GameUIManager::OnEnable() {
  // The screen can be enabled more than once. The flag keeps a later enable from connecting the
  // buttons again, which would open the menu twice for one tap.
  if (!menuBound_) {
    menuBound_ = true;
    menuButton->onClick.Connect(this,
                                [] { PopupSystem::GetOpenBuilder().SetType(PopupType::PopupMenu).Open(); });
    if (collectionButton) collectionButton->onClick.Connect(this, [this] { ShowCollection(); });
  }
  // Read at each enable; a flower count that changes while the screen stays enabled is not picked
  // up here.
  lotusText->SetText(std::to_string(PlayerData::current.flowerCount));
}

void GameUIManager::Initialize() {
  const GameManager& game = *GameManager::instance;
  // A coroutine: its faces spin in after a wait, and the widgets below are set up without waiting
  // for that.
  StartRoutine(cardTarget->Initialize(game.targetCombo, game.targetCard));
  scoreTarget->Initialize(game.targetScore);
  currentScore->Initialize();
  starSlider->Initialize();
  saveArea->Initialize();
  toolInPlay->Initialize();
  unDoButton->Initialize();
  level->Initialize();
}

void GameUIManager::ResetData() {
  cardTarget->ResetData();
  scoreTarget->ResetData();
  currentScore->ResetData();
  starSlider->ResetData();
  bossCardCount->ResetData();
  handCardCount->ResetData();
  saveArea->ResetData();
  toolInPlay->ResetData();
  unDoButton->ResetData();
  combo->ResetData();
}

void GameUIManager::ChangeScore(int scoreValue) {
  currentScore->ChangeScore(scoreValue);
  // The result is sent at each change, so a score that falls back below the target reports false
  // again. Reaching the target exactly is enough: with a target of 5000, 4900 gives false and 5000
  // gives true.
  scoreTarget->TargetComplete(scoreValue >= GameManager::instance->targetScore);
  starSlider->ShowSlider(static_cast<float>(scoreValue));
}

void GameUIManager::CanTouchUI(bool can) {
  eventSystem->interactable = can;
}

// The blocker goes when the collection closes; a collection that does not open leaves the board free.
void GameUIManager::ShowCollection() {
  if (gameBlockObj) gameBlockObj->SetActive(true);
  AudioManager::Play_SFX(AudioClipId::PanelIn);
  const Ref<PopupBase> collection = PopupSystem::GetOpenBuilder().SetType(PopupType::PopupCollection).Open();
  if (!collection && gameBlockObj) gameBlockObj->SetActive(false);
  AppBannerRectangleAdManager::Instance().HideBannerRectangle();
}

void GameUIManager::ListenToPopups() {
  // The type check keeps the closing of another popup, such as the menu, from lifting the
  // collection's blocker.
  PopupSystem::Instance().ClosePopupEvent.Connect(this, [this](PopupBase& popup) {
    if (popup.type == PopupType::PopupCollection && gameBlockObj) gameBlockObj->SetActive(false);
  });
}

}  // namespace tavik
