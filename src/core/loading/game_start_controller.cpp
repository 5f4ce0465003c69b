/*
 * Runs the boot sequence: OnCreate fills the model and the string table, Start announces the
 * loading and counts the session, and the delayed Play asks for the home scene and ends the
 * loading.
 */
#include "core/loading/game_start_controller.h"

#include "core/core_signals.h"
#include "core/loading/load_scene.h"
#include "core/localization/custom_localization.h"
#include "core/player/model.h"
#include "core/player/player_data.h"
#include "core/utility/constants.h"
#include "core/utility/saturate.h"
#include "engine/assets/prefs.h"
#include "engine/scene/world.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace tavik {
namespace {

constexpr float kTitleTime = 2.5f;

}  // namespace

void GameStartController::OnCreate() {
  const std::string firstRunMarker = std::string(Const::Clear_Lv) + "0";
  // The key's mere presence marks an earlier run, so the event goes out once for as long as the
  // preferences keep it.
  if (!Prefs::HasKey(firstRunMarker)) {
    Prefs::SetInt(firstRunMarker, 0);
    CoreSignals::analyticsEvent.Emit(firstRunMarker);
  }

  Model::Instance().Load();
  CustomLocalization::Load();
  CustomLocalization::SetLanguage(LanguageType::ENGLISH);
}

void GameStartController::Start() {
  CoreSignals::loadingStarted.Emit();
  versionText->SetText("Version " + CurrentPlatform().device->AppVersion());

  int& totalSession = PlayerData::current.tempData.totalSession;
  // Stops at the largest int instead of overflowing.
  totalSession = SaturatingAdd(totalSession, 1);
  Invoke(kTitleTime, [this] { Play(); });
}

void GameStartController::Play() {
  // World is called directly, past the manager, so the name must be recorded here for
  // CurrentSceneName to be right.
  LoadSceneManager::instance->currentSceneName = LoadSceneUtility::HomeDesignSceneName;
  World::Get().LoadScene(LoadSceneUtility::HomeDesignSceneName);
  CoreSignals::loadingFinished.Emit();
}

}  // namespace tavik
