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

void StartNextLevel(std::function<void()> beforeStart, std::function<void()> afterStart) {
  auto start = [beforeStart = std::move(beforeStart), afterStart = std::move(afterStart)] {
    if (beforeStart) beforeStart();
    DataManager::stage = NextLevel();
    if (SolitaireSceneManager::instance)
      SolitaireSceneManager::instance->LoadScene(SceneType::Main, SceneType::Play);
    if (afterStart) afterStart();
  };
  LoadSceneUtility::LoadScene(LoadSceneUtility::GamePlaySceneName, {}, std::move(start));
}

void ReloadLevel() {
  if (GameManager::instance) GameManager::instance->RecycleAllCard();
  StartNextLevel();
}

}  // namespace tavik
