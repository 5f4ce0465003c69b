/*
 * Changes screens by activating one node group and deactivating another within a loaded scene.
 * LoadScene records the target at once and leaves the work to the Switch routine, which tells the
 * panels, shows the target before it hides the source, and then reorders the canvases.
 */
#include "core/loading/solitaire_scene_manager.h"

#include "core/core_signals.h"
#include "core/panels/panel_manager.h"
#include "engine/render/canvas.h"

namespace tavik {
namespace {

constexpr SceneType kGroups[] = {SceneType::Main, SceneType::Level, SceneType::Play, SceneType::Feed};
constexpr int kShownOrder = 1;
constexpr int kHiddenOrder = -3;

}  // namespace

void SolitaireSceneManager::LoadScene(SceneType fromScene, SceneType toScene) {
  nowScene = toScene;
  StartRoutine(Switch(fromScene, toScene));
}

void SolitaireSceneManager::SetSecneType() {
  for (const SceneType type : kGroups) {
    // The first node stands for its whole group, so no group may be empty. With several groups
    // active, the last in kGroups wins.
    if (!GroupOf(type).front()->IsActive()) continue;
    nowScene = type;
    if (type == SceneType::Level) CoreSignals::levelMapShown.Emit();
  }
}

Routine SolitaireSceneManager::Switch(SceneType fromScene, SceneType toScene) {
  PanelManager::instance->OnLoadScene();

  for (const Ref<Node>& each : GroupOf(toScene)) each->SetActive(true);
  if (toScene == SceneType::Play) CoreSignals::playScreenOpened.Emit();
  // The source group stays up until the level map has had the rest of this frame.
  if (toScene == SceneType::Level) co_await EndOfFrame();

  for (const Ref<Node>& each : GroupOf(fromScene)) each->SetActive(false);
  if (fromScene == SceneType::Play) CoreSignals::playScreenClosed.Emit();

  for (const SceneType type : kGroups) {
    GroupOf(type).front()->Get<Canvas>()->sorting.order = type == toScene ? kShownOrder : kHiddenOrder;
  }
  if (toScene == SceneType::Level) CoreSignals::levelMapShown.Emit();
}

const SolitaireSceneManager::Group& SolitaireSceneManager::GroupOf(SceneType type) const {
  // Must follow the order of SceneType, whose value is the index: Play is 2 and picks playGo.
  const Group* groups[] = {&mainGo, &levelGo, &playGo, &feedGo};
  return *groups[static_cast<int>(type)];
}

}  // namespace tavik
