/*
 * Forwards scene requests from the static utility through the single manager to the curtain's
 * controller. LoadSceneManager::OnCreate must have run first, as it sets the instance used here.
 */
#include "core/loading/load_scene.h"

#include "engine/scene/world.h"

namespace tavik {

void LoadSceneManager::OnCreate() {
  instance = this;
  node().KeepAcrossLoads();
}

void LoadSceneManager::LoadScene(const std::string& sceneName, Action preloadAction, Action postLoadAction) {
  currentSceneName = sceneName;
  loadingScreenController->StartAnimating(sceneName, std::move(preloadAction), std::move(postLoadAction));
}

void LoadSceneUtility::LoadScene(const std::string& sceneName, Action preLoadAction, Action postLoadAction) {
  LoadSceneManager::instance->LoadScene(sceneName, std::move(preLoadAction), std::move(postLoadAction));
}

void LoadSceneUtility::ReloadCurrentScene(Action preLoadAction, Action postLoadAction) {
  // Asks World, since currentSceneName already holds the target while another load is under way.
  LoadScene(World::Get().SceneName(), std::move(preLoadAction), std::move(postLoadAction));
}

}  // namespace tavik
