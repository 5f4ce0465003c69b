#pragma once

#include <string>

#include "core/loading/loading_screen_controller.h"

namespace tavik {

/// Holds the loading curtain, and survives scene loads with it.
class LoadSceneManager : public Component {
 public:
  static inline Ref<LoadSceneManager> instance;
  static LoadSceneManager& Instance() { return *instance; }

  /// The scene last asked for.
  std::string currentSceneName;
  Ref<LoadingScreenController> loadingScreenController;

  void OnCreate() override;
  void LoadScene(const std::string& sceneName, Action preloadAction, Action postLoadAction);
};

struct LoadSceneUtility {
  static constexpr const char* HomeDesignSceneName = "HomeDesignScene";
  static constexpr const char* GamePlaySceneName = "Game";

  /// Loads behind the curtain. The first action runs in the old scene and the second in the new one, so the
  /// second must not capture anything of the old scene.
  static void LoadScene(const std::string& sceneName, Action preLoadAction = {}, Action postLoadAction = {});
  static void ReloadCurrentScene(Action preLoadAction = {}, Action postLoadAction = {});
  static const std::string& CurrentSceneName() { return LoadSceneManager::instance->currentSceneName; }
};

}  // namespace tavik
