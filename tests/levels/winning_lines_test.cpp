// Every level's stored winning line, replayed through the real game by taps, scores as the level tool's
// own rules say it does. A disagreement is a fault either in the game or in the tool.

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <functional>
#include <optional>

#include "core/panels/panel_manager.h"
#include "engine/input/picker.h"
#include "engine/render/screen.h"
#include "levels/model/game.h"
#include "levels/model/level_file.h"
#include "levels/model/winning_line.h"
#include "play/game_manager.h"
#include "play/tips/tip_manager.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

namespace model = levels;

using testing::HasSubstr;

constexpr int kShards = 10;
constexpr int kLevelsPerShard = model::kLevelCount / kShards;

/// The longest that a level may take to deal, to settle after a tap, or to collect its cards at the end.
constexpr double kDealLimit = 30;
constexpr double kDealTime = 8;
constexpr double kSettleLimit = 10;
constexpr double kEndLimit = 40;
/// Longer than the draw lock, so that a tap is never lost to it.
constexpr double kAfterTap = 0.35;
/// Between two looks at the whole screen, which costs more than a frame.
constexpr double kLookGap = 0.1;
/// A window point inside the bubble of every tip.
constexpr Vec2 kOnTheTipBubble{360, 330};

/// The model knows no jokers' values nor random cards' ones.
bool IsRank(int value) {
  return value >= 0 && value < model::kRanks;
}

std::string TapText(const model::WinningLine::Tap& tap) {
  switch (tap.type) {
    case model::Move::Draw:
      return "draw";
    case model::Move::Boss:
      return "boss";
    case model::Move::Save:
      return "save";
    case model::Move::Table:
      break;
  }
  return fmt::format("{},{},{}", tap.cell.layer, tap.cell.row, tap.cell.column);
}

/// Plays levels in one run of the game, one after the other, as a player replaying them would.
class LevelReplay : public JourneyTest {
 protected:
  Json Board() { return Do("board"); }

  static bool Playable() {
    const Ref<GameManager>& game = GameManager::instance;
    return game && game->canTouch && !game->isGameOver;
  }

  static bool PanelOpen() { return PanelManager::instance && !PanelManager::instance->panelStack.empty(); }

  /// Why a tap cannot be made, or nothing.
  using Fault = std::optional<std::string>;

  Fault TapAt(const Json& at) {
    if (!at.is_array()) return "nothing to tap; the state is " + Do("state").dump().substr(0, 300);
    Tap({at[0].get<float>(), at[1].get<float>()});
    return std::nullopt;
  }

  /// Taps the node where the driver's `board` would say that a tap reaches it. Picking only this node
  /// keeps five hundred levels quick.
  Fault TapOn(const Node* node, const std::string& what) {
    if (!node) return what + " is not on the board";
    // A player waits for a tip's mask to clear.
    std::optional<Vec2> point;
    Every(kSettleLimit, [&] {
      point = Picker().PointThatHits(*node);
      if (!point) CloseWhatCovers();
      return point.has_value();
    });
    if (!point) return "no tap reaches " + what;
    Tap(Screen::ToWindow(*point, platform.window.Size()));
    return std::nullopt;
  }

  /// The combo and blue tips wait for a tap, which a player gives them on their bubble; an ad that
  /// comes between two levels is closed.
  void CloseWhatCovers() {
    const Ref<TipManager>& tips = TipManager::instance;
    if (tips && (tips->isComboTip || tips->isBlueTip)) {
      Tap(kOnTheTipBubble);
      return Wait(kAfterTap);
    }
    TapTarget("TestAd/Close");
  }

  /// Whether the target whose path ends so can be tapped now; it is then tapped.
  bool TapTarget(const std::string& pathEnd) {
    const Json targets = Do("targets").at("targets");
    for (const Json& target : targets) {
      if (!target.at("path").get<std::string>().ends_with(pathEnd)) continue;
      TapAt(target.at("at"));
      Wait(kAfterTap);
      return true;
    }
    return false;
  }

  /// Deals the level and plays it in as a player does: a panel that comes with it, such as a new
  /// tool's, is claimed, and an ad is closed.
  Fault StartLevel(int level) {
    Do("level " + std::to_string(level));
    // The deal takes a few seconds, in which nothing needs a look at the whole screen.
    WaitUntil([] { return Playable() || PanelOpen(); }, kDealTime);
    const bool ready = Every(kDealLimit, [this] {
      if (Playable()) return true;
      if (PanelOpen()) {
        TapTarget("/Claim");
      } else {
        CloseWhatCovers();
      }
      return false;
    });
    if (!ready) return "the board stays closed; the panels are " + Do("state").at("panels").dump();
    // The first draw is still in flight.
    Wait(kAfterTap);
    return std::nullopt;
  }

  /// Runs the check a few times a second, for checks that look at the whole screen.
  bool Every(double limitSeconds, const std::function<bool()>& check) {
    for (double waited = 0; waited < limitSeconds; waited += kLookGap) {
      if (check()) return true;
      Wait(kLookGap);
    }
    return false;
  }

  /// Waits for the draw lock, the turning of up-down cards and the cards that leaves bring.
  void Settle() {
    Wait(kAfterTap);
    WaitUntil([] { return GameManager::instance->canTouch || GameManager::instance->isGameOver; },
              kSettleLimit);
  }

  static const Node* CardAt(const model::Cell& cell) {
    for (const Ref<Card>& card : GameManager::instance->tableCardList) {
      if (card->x == cell.layer && card->y == cell.row && card->z == cell.column) return &card->node();
    }
    return nullptr;
  }

  static const Node* Top(const GameManager::CardList& pile) {
    return pile.empty() ? nullptr : &pile.back()->node();
  }

  Fault PlayTap(const model::WinningLine::Tap& tap) {
    const GameManager& game = *GameManager::instance;
    switch (tap.type) {
      case model::Move::Draw:
        return TapOn(Top(game.handCardList), "the hand pile");
      case model::Move::Boss:
        return TapOn(Top(game.bossCardList), "the boss pile");
      case model::Move::Save:
        return TapOn(game.saveTransform.Get(), "the save slot");
      case model::Move::Table:
        break;
    }
    return TapOn(CardAt(tap.cell), "the card");
  }

  static int Score() { return GameManager::instance->currentScore; }

  static std::optional<int> Waste() {
    const GameManager::CardList& used = GameManager::instance->usedCardList;
    return used.empty() ? std::nullopt : std::optional(used.back()->cardValue);
  }

  /// Waits for the end-of-level collection and the report of the win.
  bool WaitForThePass() {
    bool passed = false;
    WaitUntil(
        [&] {
          for (const std::string& report : Reports())
            passed = passed || report.find(R"({\"Pass)") != report.npos;
          return passed;
        },
        kEndLimit);
    return passed;
  }

  /// Plays the line, checking after each tap that the game scores as the tool's rules do.
  Fault Replay(const model::WinningLine& line) {
    const model::LevelFile level = model::LoadLevel(TAVIK_LEVEL_SOURCES, line.level);
    const model::Board rules(level);
    model::Game game(rules, level.firstDeal);

    if (Fault fault = StartLevel(line.level)) return fault;
    Reports();
    for (std::size_t i = 0; i < line.taps.size(); ++i) {
      const model::WinningLine::Tap& tap = line.taps[i];
      const std::string step = fmt::format("tap {} ({})", i + 1, TapText(tap));
      if (GameManager::instance->isGameOver) return "won before " + step;
      if (Fault fault = PlayTap(tap)) return *fault + " at " + step;
      Settle();
      game.Play(model::ToMove(level, tap));
      // The last tap starts the end of the level, whose collection adds to the score.
      if (i + 1 == line.taps.size()) break;
      if (Score() != game.score()) {
        return fmt::format("after {} the game scores {} and the tool {}", step, Score(), game.score());
      }
      if (IsRank(game.waste()) && Waste() != game.waste()) {
        return fmt::format("after {} the waste is {} in the game and {} in the tool", step,
                           Waste().value_or(-1), game.waste());
      }
    }
    if (game.Judge() != model::Verdict::Won) return "the tool's rules do not see a win";
    if (!GameManager::instance->isGameOver) return "the line ends without a win";
    if (!WaitForThePass()) return "no report of the win";
    const Names popups = OpenPopups();
    if (std::ranges::find(popups, "PopupGameWin") == popups.end()) return "no win popup";
    const Json board = Board();
    if (board.at("score") != line.score || board.at("stars") != line.stars) {
      return fmt::format("the game ends with {} points and {} stars, the tool with {} and {}",
                         board.at("score").dump(), board.at("stars").dump(), line.score, line.stars);
    }
    return std::nullopt;
  }
};

class WinningLines : public LevelReplay, public testing::WithParamInterface<int> {};

TEST_P(WinningLines, WinByTapsWithTheToolsScore) {
  static const std::vector<model::WinningLine> lines = model::ReadWinningLines(TAVIK_WINNING_LINES);
  ASSERT_EQ(lines.size(), model::kLevelCount);
  BootToHome();
  const int first = GetParam() * kLevelsPerShard;
  for (int i = first; i < first + kLevelsPerShard; ++i) {
    if (const Fault fault = Replay(lines[i]))
      ADD_FAILURE() << model::LevelName(lines[i].level) << ": " << *fault;
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, WinningLines, testing::Range(0, kShards), [](const auto& info) {
  return fmt::format("Levels{:03}To{:03}", info.param * kLevelsPerShard + 1,
                     (info.param + 1) * kLevelsPerShard);
});

}  // namespace
}  // namespace tavik
