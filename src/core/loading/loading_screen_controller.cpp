#include "core/loading/loading_screen_controller.h"

#include "core/audio/audio_manager.h"
#include "engine/scene/world.h"

namespace tavik {
namespace {

constexpr float kPostLoadDelay = 0.4f;
// What the drapes take to part, before the curtain goes.
constexpr float kPartingTime = 0.4f;

}  // namespace

// A new load replaces one that is under way, whose end would otherwise take the curtain away from it.
void LoadingScreenController::StartAnimating(const std::string& sceneName, Action preLoadAction,
                                             Action postLoadAction) {
  StopAllRoutines();
  node().SetActive(true);
  StartRoutine(Load(sceneName, std::move(preLoadAction), std::move(postLoadAction)));
}

Routine LoadingScreenController::Load(std::string sceneName, Action preLoadAction, Action postLoadAction) {
  AudioManager::Play_SFX(AudioClipId::LoadingOpen);
  animator->node().SetActive(true);
  animator->SetNext(true);
  co_await Seconds(dropDuration);

  if (preLoadAction) preLoadAction();
  World::Get().LoadScene(sceneName);
  co_await Until([] { return !World::Get().IsLoading(); });

  // The new scene starts, and shows the screen that the caller asks for, behind the curtain: lifted first,
  // the curtain would uncover the scene's first screen for a moment before it.
  co_await Seconds(kPostLoadDelay);
  if (postLoadAction) postLoadAction();

  AudioManager::Play_SFX(AudioClipId::LoadingClose);
  animator->SetNext(false);
  co_await Seconds(kPartingTime + liftDuration);

  animator->node().SetActive(false);
  node().SetActive(false);
}

}  // namespace tavik
