/*
 * Keeps the open panels as a stack and passes entries and exits through it. The `EnterPanel`
 * overloads check the entry lock and end in `Enter`, which pauses the former top, enters the new
 * panel and pushes it; `ExitPanel` pops the top and resumes the one beneath. On the play screen an
 * entry turns the board's touches off, and the exit that empties the stack turns them on again.
 */
#include "core/panels/panel_manager.h"

#include <spdlog/spdlog.h>

#include "core/audio/solitaire_audio_manager.h"
#include "core/core_signals.h"
#include "core/loading/load_scene.h"
#include "core/loading/solitaire_scene_manager.h"
#include "core/utility/enum_names.h"
#include "engine/scene/world.h"

namespace tavik {
namespace {

using enum PanelType;

constexpr float kEntryLock = 0.5f;

// Button texts have their own table because they can differ from the node names: "PoolCapacity"
// gives `FarmCapacity`, whose node is still looked up as "FarmCapacity".
constexpr EnumName<PanelType> kButtonNames[] = {
    {Achievement, "Achievement"},
    {Gift, "Gift"},
    {Fish, "Fish"},
    {Level, "Level"},
    {Pause, "Pause"},
    {GoldShop, "GoldShop"},
    {DailyTask, "DailyTask"},
    {BonusGet, "BonusGet"},
    {Language, "Language"},
    {Fail, "Fail"},
    {GoldGet, "GoldGet"},
    {ToolUnLock, "ToolUnLock"},
    {Skin, "Skin"},
    {Help, "Help"},
    {Food, "Food"},
    {SaleOff, "SaleOff"},
    {ToolUseTip, "ToolUseTip"},
    {Pass, "Pass"},
    {QuitLevel, "QuitLevel"},
    {FarmCapacity, "PoolCapacity"},
};

bool IsOnPlayScreen() {
  return World::Get().SceneName() == LoadSceneUtility::GamePlaySceneName && SolitaireSceneManager::instance &&
         SolitaireSceneManager::instance->nowScene == SceneType::Play;
}

void PlayClick() {
  TavikSolitaire::AudioManager::Play(SoundName::ButtonClick);
}

}  // namespace

void PanelManager::OnCreate() {
  instance = this;
  if (Node* store = World::Get().Find("/SolitaireManager/DataManager")) store->SetLocalScale(0);
}

void PanelManager::EnterPanel(PanelType panelType) {
  if (!canEnterPanel) return;

  const Ref<PanelBase> panel = FindPanel(panelType);
  if (!panel) return spdlog::error("The scene has no panel named {}", PanelTypeName(panelType));
  Enter(*panel);
}

void PanelManager::EnterPanel(PanelBase& panel) {
  if (canEnterPanel) Enter(panel);
}

void PanelManager::Enter(PanelBase& panelBase) {
  const Ref<PanelBase> panel = &panelBase;
  canEnterPanel = false;
  Invoke(kEntryLock, [this] { SetCanEnter(); });

  panel->node().SetAsLastSibling();
  // Pausing comes before the push, while `back()` is still the panel beneath. A panel entered on
  // top of itself is therefore paused first and then entered.
  if (!panelStack.empty()) panelStack.back()->OnPause();
  panel->OnEnter();
  panelStack.push_back(panel);
  if (IsOnPlayScreen()) CoreSignals::boardCanTouch.Emit(false);
}

PanelType PanelManager::GetPanelType(std::string_view panelTypeString) {
  const PanelType type = ValueIn(kButtonNames, panelTypeString).value_or(Pass);
  PlayClick();
  if (type == Gift || type == SaleOff) PlayClick();
  return type;
}

void PanelManager::ExitPanel() {
  if (canExitPanel && !panelStack.empty()) {
    // Popped before the callbacks run, so that `back()` is already the panel beneath: with A under
    // B, B exits and A resumes.
    const Ref<PanelBase> top = Pop();
    // A panel entered again on top of itself stays open for its other entry: shrunk away, it would leave
    // that entry with nothing on the screen to close it.
    if (!panelStack.empty() && panelStack.back() == top) {
      spdlog::info("The panel {} stays open for its other entry", top->node().name);
    } else {
      top->OnExit();
      if (!panelStack.empty()) {
        panelStack.back()->OnResume();
      } else if (IsOnPlayScreen()) {
        CoreSignals::boardCanTouch.Emit(true);
      }
    }
  }
  // Emitted even when nothing was closed.
  CoreSignals::hideBannerRectangle.Emit();
}

// Takes each panel off the stack before its own `OnLoadScene` runs, top first. The panels beneath
// are not resumed on the way.
void PanelManager::OnLoadScene() {
  while (!panelStack.empty()) Pop()->OnLoadScene();
}

Ref<PanelBase> PanelManager::FindPanel(PanelType panelType) {
  if (!panelList.contains(panelType)) {
    Node* child = node().Find(PanelTypeName(panelType));
    // A missing child is not cached, so the next call searches again. Once cached, a panel's scale
    // is no longer touched here.
    if (!child) return nullptr;
    child->SetLocalScale(1);
    panelList[panelType] = child->Get<PanelBase>();
  }
  return panelList[panelType];
}

Ref<PanelBase> PanelManager::Pop() {
  Ref<PanelBase> top = panelStack.back();
  panelStack.pop_back();
  return top;
}

}  // namespace tavik
