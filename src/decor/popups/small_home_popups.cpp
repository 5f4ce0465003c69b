/*
 * Runs the buttons and texts of five small popups. They keep little state of their own: the star
 * chest reads its step from the preferences, the challenge popup takes the next level from the
 * player data, and links and quitting go through the platform's device, which may be null. The
 * rating popup works in order: Show locks its buttons, StarClick unlocks them, and RateClick acts
 * on the chosen star.
 */
#include "decor/popups/small_home_popups.h"

#include <fmt/format.h>

#include "core/loading/load_scene.h"
#include "core/loading/solitaire_scene_manager.h"
#include "core/player/player_data.h"
#include "core/popups/popup_lite_message.h"
#include "core/popups/popup_system.h"
#include "core/store/data_manager.h"
#include "economy/events/star_chest_event.h"
#include "engine/assets/prefs.h"
#include "engine/assets/settings.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace tavik {
namespace {

constexpr const char* kStarChestStepKey = "StarChestStep";
constexpr int kStoreStarIndex = 2;  // the fourth star and above go to the store page

bool OpenLink(const std::string& address) {
  Device* device = CurrentPlatform().device;
  return device && device->OpenLink(address);
}

}  // namespace

void PopupQuit::QuitGame() {
  if (Device* device = CurrentPlatform().device) device->Quit();
}

bool PopupLikeFanpage::checkPackageAppIsPresent(const std::string&) {
  return false;  // only a phone's host bridge knows its apps
}

void PopupLikeFanpage::OpenFanpage() {
  const bool app = checkPackageAppIsPresent(Settings::Text("social.appPackage"));
  OpenLink(Settings::Text(app ? "social.pageAddress" : "social.pageIdAddress"));
}

void PopupRequireChallenge::GoGameScene() {
  PopupSystem::Instance().ClosePopup();
  // The stage is set in the callback, which holds nothing of this popup, as that has already been
  // asked to close. With lastLevelPlay at 11 the stage is 12.
  LoadSceneUtility::LoadScene(LoadSceneUtility::GamePlaySceneName, {}, [] {
    DataManager::stage = PlayerData::current.solitaireData.lastLevelPlay + 1;
    if (SolitaireSceneManager::instance)
      SolitaireSceneManager::instance->LoadScene(SceneType::Main, SceneType::Play);
  });
}

void PopupRequireChallenge::GetMoreChallenges() {
  PopupSystem::Instance().ShowPopup(PopupType::PopupGameStart, CurrentPopupBehaviour::Close, true, true, 0);
}

void UiPopupStarChest::Show() {
  const int step = Prefs::GetInt(kStarChestStepKey, 0);
  const auto& table = StarChestEvent::starRequire;
  // The HUD starts the steps over once the chest is finished; a step outside the table reads as the first.
  currentStarRequire = step >= 0 && step < std::ssize(table) ? table[step] : table.front();
  if (desTxt)
    desTxt->SetText(
        fmt::format("Collect <color=#e0344f>{} stars</color> from level to open", currentStarRequire));
  PopIn();
}

void UiPopupStarChest::Claim() {
  PopupSystem::GetOpenBuilder().SetType(PopupType::PopupGameStart).Open();
}

void PopupRate::Show() {
  if (rateButton) rateButton->interactable = false;
  if (noButton) noButton->node().SetActive(false);
  ResetStar();
  AnimatedPopup::Show();
}

void PopupRate::ResetStar() {
  for (const Ref<Image>& star : stars) {
    if (star) star->sprite = starInactive;
  }
}

void PopupRate::StarClick(int index) {
  if (rateButton) rateButton->interactable = true;
  if (noButton) noButton->node().SetActive(true);
  indexStar = index;
  // Clears the row first, so choosing index 1 after index 4 darkens stars 2 to 4 again.
  ResetStar();
  for (int i = 0; i <= index && i < std::ssize(stars); ++i) stars[i]->sprite = starActive;
}

void PopupRate::RateClick() {
  // Indices count from zero: index 2, the third star, only gives thanks, while index 3 opens the
  // store as well.
  if (indexStar > kStoreStarIndex) {
    OpenLink(Settings::Text("store.address") + "/store/apps/details?id=" + Device::AppId());
  }
  PlayerData::current.tempData.force_open_rate = true;
  // The popup comes in as a parameter because a coroutine copies its parameters into its frame,
  // whereas the captures of a lambda would be gone with the temporary lambda after the first wait.
  StartRoutine([](PopupRate*) -> Routine {
    co_await Seconds(kThanksDelay);
    ShowToast("Thank you!", CurrentPopupBehaviour::Close);
  }(this));
}

void PopupRate::Close() {
  // Set first, so the flag already stands when ClosePopup runs.
  canClose = true;
  PopupSystem::Instance().ClosePopup();
}

}  // namespace tavik
