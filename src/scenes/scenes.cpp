/*
 * Connects the names of the boot, home and game scenes with the functions that build them.
 */
#include "scenes/scenes.h"

#include "core/loading/load_scene.h"

namespace tavik {

void RegisterScenes(World& world) {
  world.RegisterScene(kBootSceneName, BuildBootScene);
  world.RegisterScene(LoadSceneUtility::HomeDesignSceneName, BuildHomeScene);
  world.RegisterScene(LoadSceneUtility::GamePlaySceneName, BuildGameScene);
}

}  // namespace tavik
