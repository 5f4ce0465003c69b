#include <fmt/format.h>

#include <cmath>

#include "core/loading/load_scene.h"
#include "core/loading/solitaire_scene_manager.h"
#include "core/panels/panel_manager.h"
#include "core/player/player_json.h"
#include "core/popups/popup_system.h"
#include "driver/commands.h"
#include "engine/input/picker.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"

namespace tavik {
namespace {

constexpr const char* kGroupNames[] = {"Main", "Level", "Play", "Feed"};

void DescribeState(Call& call) {
  const auto& switcher = SolitaireSceneManager::instance;
  call.answer["scene"] = World::Get().SceneName();
  call.answer["group"] = switcher ? Answer(kGroupNames[static_cast<int>(switcher->nowScene)]) : Answer();

  call.answer["popups"] = Answer::array();
  for (const auto& info : PopupSystem::Instance().popupInfoStack) {
    call.answer["popups"].push_back(PopupTypeName(info.type));
  }
  call.answer["panels"] = Answer::array();
  if (PanelManager::instance) {
    for (const auto& panel : PanelManager::instance->panelStack)
      call.answer["panels"].push_back(panel->node().name);
  }
  call.answer["player"] = Answer::parse(ToJson(PlayerData::current));
}

void ListTargets(Call& call) {
  Answer& targets = call.answer["targets"] = Answer::array();
  for (const TapTarget& target : Picker().Targets()) {
    const Text* label = target.node->GetInChildren<Text>();
    const Vec2 at = Screen::ToWindow(target.point, call.driver.platform.window.Size());
    targets.push_back({{"path", target.node->Path()},
                       {"text", label ? label->PlainText() : ""},
                       {"at", {std::lround(at.x), std::lround(at.y)}}});
  }
}

void ListTexts(Call& call) {
  Answer& texts = call.answer["texts"] = Answer::array();
  for (const DrawItem& item : DrawOrder()) {
    const auto* label = dynamic_cast<const Text*>(item.drawable);
    if (!label || label->GetText().empty() || item.alpha * label->color.a <= 0) continue;

    const Vec3 middle = label->node().ToWorld({label->node().LocalRect().Center(), 0});
    const bool onScreen = Rect{Vec2(0), kScreenSize}.Contains(item.camera->WorldToScreen(middle));
    if (onScreen && item.IsUnmaskedAt(middle)) texts.push_back(label->PlainText());
  }
}

void LoadHome(Call&) {
  PopupSystem::Instance().CloseAllPopupsImmediately();
  LoadSceneManager::instance->currentSceneName = LoadSceneUtility::HomeDesignSceneName;
  World::Get().LoadSceneNow(LoadSceneUtility::HomeDesignSceneName);
}

void OpenPopup(Call& call) {
  const std::string name = call.arguments.Word();
  call.arguments.End();

  const auto type = ParsePopupType(name);
  if (!type || !PopupSystem::Instance().popupTable.contains(*type)) {
    throw std::invalid_argument("there is no popup named " + name);
  }
  PopupSystem::GetOpenBuilder().SetType(*type).Open();
}

void EnterPanel(Call& call) {
  const std::string name = call.arguments.Word();
  call.arguments.End();

  Node* node = PanelManager::instance ? PanelManager::instance->node().Find(name) : nullptr;
  PanelBase* panel = node ? node->Get<PanelBase>() : nullptr;
  if (!panel) throw std::invalid_argument("this scene has no panel named " + name);

  // A panel that no member names goes by its class's name.
  PanelManager::instance->SetCanEnter();
  if (const auto type = ParsePanelType(name)) {
    PanelManager::instance->EnterPanel(*type);
  } else {
    PanelManager::instance->EnterPanel(*panel);
  }
}

void SetCoins(Call& call) {
  const int coins = call.arguments.Integer();
  call.arguments.End();
  PlayerData::current.cointCount = coins;
  call.answer["coins"] = coins;
}

void ShowGroup(Call& call) {
  const std::string name = call.arguments.Word();
  call.arguments.End();

  const auto* found = std::find(std::begin(kGroupNames), std::end(kGroupNames), name);
  if (found == std::end(kGroupNames)) throw std::invalid_argument("there is no screen group named " + name);
  if (World::Get().SceneName() != LoadSceneUtility::GamePlaySceneName) {
    PopupSystem::Instance().CloseAllPopupsImmediately();
    LoadSceneManager::instance->currentSceneName = LoadSceneUtility::GamePlaySceneName;
    World::Get().LoadSceneNow(LoadSceneUtility::GamePlaySceneName);
  }
  auto& switcher = *SolitaireSceneManager::instance;
  const auto to = static_cast<SceneType>(found - std::begin(kGroupNames));
  if (switcher.nowScene != to) switcher.LoadScene(switcher.nowScene, to);
}

void NeedsCardPlay(Call&) {
  throw std::runtime_error("the game has no card play or level map yet");
}

constexpr Command kCommands[] = {
    {"state", "", DescribeState},  {"targets", "", ListTargets}, {"texts", "", ListTexts},
    {"home", "", LoadHome},        {"popup", "NAME", OpenPopup}, {"panel", "NAME", EnterPanel},
    {"group", "NAME", ShowGroup},  {"coins", "N", SetCoins},     {"map", "", NeedsCardPlay},
    {"level", "N", NeedsCardPlay}, {"board", "", NeedsCardPlay},
};

}  // namespace

std::span<const Command> GameCommands() {
  return kCommands;
}

}  // namespace tavik
