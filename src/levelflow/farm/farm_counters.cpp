/*
 * Shows the farm's counts and handles the buttons beside them, as well as the ways between the
 * level map and the farm. Each counter subscribes to its change signal in OnCreate, draws once in
 * Start, and rereads the store on each signal instead of keeping an amount. The map's farm button
 * sets itself up anew whenever it is enabled, and its tip pulses from ShowAni until HideAni.
 */
#include "levelflow/farm/farm_counters.h"

#include "core/audio/audio_manager.h"
#include "core/audio/solitaire_audio_manager.h"
#include "core/core_signals.h"
#include "core/events/event_dispatcher.h"
#include "core/loading/solitaire_scene_manager.h"
#include "core/panels/panel_manager.h"
#include "core/store/data_manager.h"
#include "engine/tween/tweens.h"

namespace tavik {
namespace {

constexpr Vec2 kIconsWithFarm{-100, -420};
constexpr Vec2 kIconsWithoutFarm{-100, -270};
constexpr float kPulseScale = 0.9f, kRestScale = 0.8f, kPulseTime = 0.5f;

void Click() {
  AudioManager::Play_SFX(AudioClipId::Buttonclick);
}

void SwitchGroups(SceneType from, SceneType to) {
  if (SolitaireSceneManager::instance) SolitaireSceneManager::instance->LoadScene(from, to);
}

}  // namespace

void Capacity::OnCreate() {
  DataManager::OnChangeAnimal.Connect(this, [this] { ShowCapacity(); });
}

void Capacity::ShowCapacity() {
  if (!capacityText) return;
  capacityText->SetText(std::to_string(DataManager::GetAnimalAllCount()) + "/" +
                        std::to_string(DataManager::GetFarmCapacity()));
}

void Capacity::Add() {
  Click();
  if (PanelManager::instance) PanelManager::instance->EnterPanel(PanelType::FarmCapacity);
}

void Sliver::OnCreate() {
  // The silver flights look up their target through this, so it is set as soon as the counter is
  // created.
  instance = this;
  DataManager::OnSliverChange.Connect(this, [this] { ShowSliver(); });
}

void Sliver::ShowSliver() {
  if (sliverText) sliverText->SetText(std::to_string(DataManager::GetSliverCount()));
}

void Sliver::ButtonAdd() {
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
  if (PanelManager::instance) PanelManager::instance->EnterPanel(PanelType::GoldShop);
  CoreSignals::hideBannerRectangle.Emit();
}

void FarmCoins::OnCreate() {
  GlobalEvents().RegisterEvent(GlobalEventId::CoinChange, this, &FarmCoins::ShowCoins);
}

// The event's number is ignored and the store is read instead, which is why Start can pass 0.
void FarmCoins::ShowCoins(int) {
  if (coinText) coinText->SetText(std::to_string(DataManager::GetGoldCount()));
}

void BackLevel::BackToLevelScene() {
  Click();
  SwitchGroups(SceneType::Feed, SceneType::Level);
}

bool FeedIcon::FarmOpen() {
  // A stage status of false means open, hence the negation. Test mode opens the farm at any level.
  return DataManager::isTest || !DataManager::GetStageStatus(kFarmLevel);
}

void FeedIcon::OnEnable() {
  const bool open = FarmOpen();
  if (image) image->SetEnabled(open);
  if (button) button->interactable = open;
  if (face) face->SetActive(open);
  // Without the farm button the icons sit 150 units higher, at -270 instead of -420.
  if (icons) icons->SetAnchoredPosition(open ? kIconsWithFarm : kIconsWithoutFarm);
}

void FeedIcon::EnterFeedScene() {
  Click();
  SwitchGroups(SceneType::Level, SceneType::Feed);
  HideAni();
}

void FeedIcon::ShowAni() {
  if (icon) icon->SetActive(true);
  if (mask) mask->SetActive(true);
  // OnEnable may have placed the icons for a closed farm, so they are moved clear of the button
  // here.
  if (icons) icons->SetAnchoredPosition(kIconsWithFarm);
  if (icon) TweenScale(*icon, kPulseScale, kPulseTime).Loops(kForever, Loop::Yoyo);
}

void FeedIcon::HideAni() {
  if (icon) {
    // The pulse loops forever, so it has to be killed before the return to 0.8, or both tweens
    // would drive the scale.
    KillTweens(*icon);
    TweenScale(*icon, kRestScale, kPulseTime);
    icon->SetActive(false);
  }
  if (mask) mask->SetActive(false);
}

}  // namespace tavik
