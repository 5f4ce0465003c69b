/*
 * Switches between the home and card scenes through LoadSceneUtility. What has to happen in the
 * card scene is handed over as a callback.
 */
#include "levelflow/level_exits.h"

#include <utility>

#include "core/loading/load_scene.h"
#include "core/loading/solitaire_scene_manager.h"
#include "core/store/data_manager.h"
#include "levelflow/level_numbers.h"
#include "play/game_manager.h"
#include "services/ads/advertisement_manager.h"

namespace tavik {

void GoHomeFromLevel() {
  LoadSceneUtility::LoadScene(LoadSceneUtility::HomeDesignSceneName);
  AdvertisementManager::Instance().CountReturnHome();
}

void StartNextLevel(std::function<void()> afterStart) {
  LoadSceneUtility::LoadScene(LoadSceneUtility::GamePlaySceneName, {}, [afterStart = std::move(afterStart)] {
    // The level is set before the scene manager enters Play, and afterStart comes last. After a
    // win at 12 this gives 13; after 500 it stays 500.
    DataManager::stage = NextLevel();
    if (SolitaireSceneManager::instance)
      SolitaireSceneManager::instance->LoadScene(SceneType::Main, SceneType::Play);
    if (afterStart) afterStart();
  });
}

void ReloadLevel() {
  // Belongs to the card game still running, so it comes before the scene change.
  if (GameManager::instance) GameManager::instance->RecycleAllCard();
  StartNextLevel();
}

}  // namespace tavik
