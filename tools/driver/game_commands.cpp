/*
 * Answers commands that read the running game or move it to another place. The readers take their
 * state from the game's singletons and put it into call.answer; the movers change scene, group,
 * popup or panel through the game's own managers. Tap points come from a Picker and pass through
 * Screen::ToWindow, so a script can hand them to the tap command. The switcher, the board, the
 * panels and the map may be absent, so their instance is tested, or the gameplay scene made
 * current, before they are used.
 */
#include <fmt/format.h>

#include <cmath>

#include "core/loading/load_scene.h"
#include "core/loading/solitaire_scene_manager.h"
#include "core/panels/panel_manager.h"
#include "core/player/player_data.h"
#include "core/player/player_json.h"
#include "core/popups/popup_system.h"
#include "core/store/data_manager.h"
#include "driver/commands.h"
#include "engine/input/picker.h"
#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "levelflow/map/level_box.h"
#include "levelflow/map/level_button_manager.h"
#include "play/game_manager.h"

namespace tavik {
namespace {

// Indexed by SceneType, so the order must match that enum. DescribeState goes from the number to
// the name, ShowGroup from the name back to the number.
constexpr const char* kGroupNames[] = {"Main", "Level", "Play", "Feed"};

void DescribeState(Call& call) {
  const auto& switcher = SolitaireSceneManager::instance;
  call.answer["scene"] = World::Get().SceneName();
  // Null, not an empty name, when there is no group switcher.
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
    // Skips other drawables, empty labels and what is fully transparent: the item's alpha is
    // multiplied by the label's own, so zero in either hides it.
    if (!label || label->GetText().empty() || item.alpha * label->color.a <= 0) continue;

    // Only the centre of the label's rectangle is tested, against the screen and the masks. A
    // label half over the edge is listed as long as its centre shows.
    const Vec3 middle = label->node().ToWorld({label->node().LocalRect().Center(), 0});
    const bool onScreen = Rect{Vec2(0), kScreenSize}.Contains(item.camera->WorldToScreen(middle));
    if (onScreen && item.IsUnmaskedAt(middle)) texts.push_back(label->PlainText());
  }
}

void LoadHome(Call&) {
  PopupSystem::Instance().CloseAllPopupsImmediately();
  // LoadSceneNow is called on the world and not on the scene manager, so the manager's current
  // name is set here first.
  LoadSceneManager::instance->currentSceneName = LoadSceneUtility::HomeDesignSceneName;
  World::Get().LoadSceneNow(LoadSceneUtility::HomeDesignSceneName);
}

/// The popups by the class of their behaviour, for those whose type goes by another name.
constexpr std::pair<std::string_view, PopupType> kPopupClasses[] = {
    {"CollectionView", PopupType::PopupCollection},
    {"PopupRewardNewRoom", PopupType::PopupNewRoomReward},
    {"PopupQuit", PopupType::PopupQuitGame},
    {"PopupLikeFanpage", PopupType::PopupLikeFanPage},
    {"PopupRequireChallenge", PopupType::PopupRequirePlayMatch3},
    {"UiPopupStarChest", PopupType::PopupStarChest},
    {"PopupRate", PopupType::PopupRating},
    {"PopupStaterPack", PopupType::PopupStarterPack},
    {"PopupGoldShop", PopupType::PopupCoinStore},
    {"PopupReduceEnergyCooldown", PopupType::PopupStaminaReduceCooldown},
    {"UiPopupLevel", PopupType::PopupGameStart},
    {"PopupTool2", PopupType::PopupToolStore},
    {"UIPopupLevelCompleted", PopupType::PopupGameWin},
    {"LevelFail", PopupType::PopupGameLose},
    {"LevelFail_forceQuit", PopupType::PopupGameLoseForceQuit},
};

std::optional<PopupType> PopupNamed(std::string_view name) {
  // A type's own name comes first; the class table is asked only if that fails.
  if (const auto type = ParsePopupType(name)) return type;
  for (const auto& [className, type] : kPopupClasses) {
    if (className == name) return type;
  }
  return std::nullopt;
}

void OpenPopup(Call& call) {
  const std::string name = call.arguments.Word();
  call.arguments.End();

  const auto type = PopupNamed(name);
  // A type that parses but has no entry in popupTable is refused with the same message as an
  // unknown name.
  if (!type || !PopupSystem::Instance().popupTable.contains(*type)) {
    throw std::invalid_argument("there is no popup named " + name);
  }
  PopupSystem::GetOpenBuilder().SetType(*type).Open();
}

/// A panel's node by its class name: "PanelRate" is the node "PanelRate" or "Rate".
PanelBase* FindPanelByClass(const PanelManager& panels, const std::string& name) {
  for (const std::string& each : {name, name.starts_with("Panel") ? name.substr(5) : name}) {
    if (Node* node = panels.node().Find(each)) {
      // A node with the right name but no PanelBase is passed over, and the shorter name is still
      // tried.
      if (auto* panel = node->Get<PanelBase>()) return panel;
    }
  }
  return nullptr;
}

void EnterPanel(Call& call) {
  const std::string name = call.arguments.Word();
  call.arguments.End();

  PanelManager* panels = PanelManager::instance.Get();
  if (!panels) throw std::invalid_argument("this scene has no panels");
  const auto type = ParsePanelType(name);
  panels->SetCanEnter();
  // The type alone is not enough: the scene must also hold a node of that name. Otherwise the
  // search by class name follows, even for a known type.
  if (type && panels->node().Find(name)) {
    panels->EnterPanel(*type);
    return;
  }
  // A panel that no member names goes by its class's name, through the manager's own entry.
  PanelBase* panel = FindPanelByClass(*panels, name);
  if (!panel) throw std::invalid_argument("this scene has no panel named " + name);
  panels->EnterPanel(*panel);
}

void SetCoins(Call& call) {
  const int coins = call.arguments.Integer();
  call.arguments.End();
  // Replaces the balance: "coins 50" leaves 50, whatever was there before.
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
    // LoadSceneNow, not the LoadScene with a callback that StartLevel uses, because the switcher
    // is dereferenced right below.
    World::Get().LoadSceneNow(LoadSceneUtility::GamePlaySceneName);
  }
  auto& switcher = *SolitaireSceneManager::instance;
  const auto to = static_cast<SceneType>(found - std::begin(kGroupNames));
  if (switcher.nowScene != to) switcher.LoadScene(switcher.nowScene, to);
}

constexpr int kLevelCount = 500;

void StartLevel(Call& call) {
  const int level = call.arguments.Integer();
  call.arguments.End();
  if (level < 1 || level > kLevelCount)
    throw std::invalid_argument(fmt::format("there is no level {}", level));

  // One less than the level asked for: level 7 stores 6 here, while stage below gets 7.
  PlayerData::current.solitaireData.lastLevelPlay = level - 1;
  if (GameManager::instance) GameManager::instance->RecycleAllCard();
  PopupSystem::Instance().CloseAllPopupsImmediately();
  // The switch needs the SolitaireSceneManager of the loaded scene, so it waits in the callback.
  // The level is captured by value, so the callback does not depend on this function's frame, and
  // stage is set before the switch to Play.
  LoadSceneUtility::LoadScene(LoadSceneUtility::GamePlaySceneName, {}, [level] {
    DataManager::stage = level;
    SolitaireSceneManager::instance->LoadScene(SceneType::Main, SceneType::Play);
  });
}

/// A window point at which a tap reaches the node, or null.
Answer TapPoint(Call& call, const Picker& picker, const Node* node) {
  if (!node || !node->IsActiveInHierarchy()) return nullptr;
  // An active node can still have no point that a tap reaches; the caller then gets null too.
  const auto point = picker.PointThatHits(*node);
  if (!point) return nullptr;
  const Vec2 at = Screen::ToWindow(*point, call.driver.platform.window.Size());
  return {std::lround(at.x), std::lround(at.y)};
}

Answer ValueOf(const Ref<Card>& card) {
  return card ? Answer(card->cardValue) : Answer();
}

void DescribeBoard(Call& call) {
  const Ref<GameManager>& game = GameManager::instance;
  if (!game || !game->node().IsActiveInHierarchy()) throw std::runtime_error("no level is being played");
  const Picker picker;
  Answer& answer = call.answer;
  answer["level"] = DataManager::stage;
  answer["canTouch"] = game->canTouch;
  answer["gameOver"] = game->isGameOver;
  answer["score"] = game->currentScore;
  answer["stars"] = game->currentStarCount;
  answer["combo"] = game->currentCombo;
  answer["bestCombo"] = game->currentTargetCombo;
  answer["gold"] = game->currentTargetCard;
  answer["blue"] = game->currentBlueCard;
  answer["kelp"] = game->currentKelp;
  answer["kelpMax"] = GameManager::kelpMax;
  answer["goal"] = {{"score", game->targetScore},
                    {"combo", game->targetCombo},
                    {"gold", game->targetCard},
                    {"blue", game->blueCardCount}};
  answer["waste"] = game->usedCardList.empty() ? Answer() : ValueOf(game->usedCardList.back());
  answer["saved"] = ValueOf(game->savedCard);
  // Filled before the next key is added: ordered_json keeps its members in a vector, so a new key
  // can move them and leave this reference dangling.
  Answer& hand = answer["hand"] = Answer::array();
  // The back of the list is the top of the pile, as in the lambda below, so the hand is told from
  // the top down: a list of 3, 9, 5 is answered as 5, 9, 3.
  for (auto card = game->handCardList.rbegin(); card != game->handCardList.rend(); ++card) {
    hand.push_back((*card)->cardValue);
  }
  answer["boss"] = game->bossCardList.size();

  // Looked for among the tap targets under either spelling, so it stays null when no undo can be
  // tapped. With several matches the last one counts.
  const Node* undo = nullptr;
  for (const TapTarget& target : picker.Targets()) {
    if (target.node->name.find("UnDo") != std::string::npos ||
        target.node->name.find("Undo") != std::string::npos) {
      undo = target.node;
    }
  }
  const auto top = [](const GameManager::CardList& pile) -> const Node* {
    return pile.empty() ? nullptr : &pile.back()->node();
  };
  // Each place is null when its pile is empty or no tap reaches it; the save place also when
  // isUseSave is off.
  answer["at"] = {{"hand", TapPoint(call, picker, top(game->handCardList))},
                  {"boss", TapPoint(call, picker, top(game->bossCardList))},
                  {"save", game->isUseSave ? TapPoint(call, picker, game->saveTransform.Get()) : Answer()},
                  {"undo", TapPoint(call, picker, undo)}};

  Answer& table = answer["table"] = Answer::array();
  for (const Ref<Card>& card : game->tableCardList) {
    table.push_back({{"cell", {card->x, card->y, card->z}},
                     {"kind", NameOf(card->cardType)},
                     {"value", card->cardValue},
                     {"special", card->specialValue},
                     {"direction", card->upDownValue},
                     {"marked", card->HasOwnMark()},
                     {"gold", card->isGold},
                     {"blue", card->isBlue},
                     {"covered", card->isPressed},
                     {"faceDown", card->isBack},
                     {"at", TapPoint(call, picker, &card->node())}});
  }
}

/// Goes to the level map, as the home's Map entry does; then tells what it shows: each level button on
/// screen with its number, lock, stars and tap point, the boxes on screen, and whether an end is reached.
void ShowMap(Call& call) {
  call.arguments.End();
  const auto& switcher = SolitaireSceneManager::instance;
  const bool onMap = World::Get().SceneName() == LoadSceneUtility::GamePlaySceneName && switcher &&
                     switcher->nowScene == SceneType::Level && LevelButtonManager::instance;
  // The map is not read in the call that opens it: the answer then says only that it is entering,
  // and the script has to ask again for the levels.
  if (!onMap) {
    PopupSystem::Instance().CloseAllPopupsImmediately();
    // Within the gameplay scene a switch of groups is enough. From elsewhere the scene is loaded
    // first, and the switch starts from Main.
    if (World::Get().SceneName() == LoadSceneUtility::GamePlaySceneName && switcher) {
      switcher->LoadScene(switcher->nowScene, SceneType::Level);
    } else {
      LoadSceneUtility::LoadScene(LoadSceneUtility::GamePlaySceneName, {}, [] {
        SolitaireSceneManager::instance->LoadScene(SceneType::Main, SceneType::Level);
      });
    }
    call.answer["entering"] = true;
    return;
  }

  const LevelButtonManager& map = *LevelButtonManager::instance;
  const Picker picker;
  Answer& levels = call.answer["levels"] = Answer::array();
  std::vector<LevelButton*> buttons = map.node().GetAllInChildren<LevelButton>(false);
  std::ranges::sort(buttons, {}, &LevelButton::index);
  for (const LevelButton* button : buttons) {
    const Answer at = TapPoint(call, picker, &button->node());
    if (at.is_null()) continue;
    levels.push_back({{"level", button->index},
                      {"open", button->canClick},
                      {"hard", button->isHardLevel},
                      {"stars", DataManager::GetStageStars(button->index)},
                      {"at", at}});
  }
  Answer& boxes = call.answer["boxes"] = Answer::array();
  for (const LevelBox* box : map.node().GetAllInChildren<LevelBox>(false)) {
    const Answer at = TapPoint(call, picker, &box->node());
    if (!at.is_null()) boxes.push_back({{"index", box->index}, {"opened", box->IsOpened()}, {"at", at}});
  }
  // This is the map node's own y, and the names cross: atBottom compares it with topPos, atTop
  // with bottomPos. A y equal to the limit counts as reached.
  const float y = map.node().LocalPosition().y;
  call.answer["now"] = map.nowLevel;
  call.answer["atBottom"] = y >= map.topPos;
  call.answer["atTop"] = y <= map.bottomPos;
}

// A name must also be free in the other two tables: the driver takes the first match, searching
// device, game and gallery in that order.
constexpr Command kCommands[] = {
    {"state", "", DescribeState}, {"targets", "", ListTargets}, {"texts", "", ListTexts},
    {"home", "", LoadHome},       {"popup", "NAME", OpenPopup}, {"panel", "NAME", EnterPanel},
    {"group", "NAME", ShowGroup}, {"coins", "N", SetCoins},     {"map", "", ShowMap},
    {"level", "N", StartLevel},   {"board", "", DescribeBoard},
};

}  // namespace

std::span<const Command> GameCommands() {
  return kCommands;
}

}  // namespace tavik
