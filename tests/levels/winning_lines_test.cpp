// Every level's stored winning line, replayed through the real game by taps, scores as the level tool's
// own rules say it does. A disagreement is a fault either in the game or in the tool.

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <optional>

#include "levels/model/game.h"
#include "levels/model/level_file.h"
#include "levels/model/winning_line.h"
#include "play/game_manager.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

namespace model = levels;

using testing::HasSubstr;

constexpr int kShards = 20;
constexpr int kLevelsPerShard = model::kLevelCount / kShards;

/// The longest that a level may take to deal, to settle after a tap, or to collect its cards at the end.
constexpr double kDealLimit = 30;
constexpr double kSettleLimit = 10;
constexpr double kEndLimit = 40;
/// Longer than the draw lock, so that a tap is never lost to it.
constexpr double kAfterTap = 0.35;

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

  bool PanelOpen() { return !Do("state").at("panels").empty(); }

  /// Why a tap cannot be made, or nothing.
  using Fault = std::optional<std::string>;

  Fault TapAt(const Json& at) {
    if (!at.is_array()) return "nothing to tap; the state is " + Do("state").dump().substr(0, 300);
    Tap({at[0].get<float>(), at[1].get<float>()});
    return std::nullopt;
  }

  /// A panel that comes with the level, such as a new tool's, is claimed.
  Fault ClaimPanel() {
    for (const Json& target : Do("targets").at("targets")) {
      const std::string path = target.at("path");
      if (path.find("laim") == path.npos) continue;
      Fault fault = TapAt(target.at("at"));
      Wait(0.5);
      return fault;
    }
    return "a panel is open without a claim: " + Do("state").dump();
  }

  Fault StartLevel(int level) {
    Do("level " + std::to_string(level));
    if (!WaitUntil([this] { return Playable() || PanelOpen(); }, kDealLimit)) return "the deal never ends";
    if (!Playable()) {
      // The deal settles before the panel comes.
      Wait(1);
      if (PanelOpen()) {
        if (Fault fault = ClaimPanel()) return fault;
      }
      if (!WaitUntil(Playable, kDealLimit)) return "the board stays closed after its panel";
    }
    // The first draw is still in flight.
    Wait(kAfterTap);
    return std::nullopt;
  }

  /// Waits for the draw lock, the turning of up-down cards and the cards that leaves bring.
  void Settle() {
    Wait(kAfterTap);
    WaitUntil([] { return GameManager::instance->canTouch || GameManager::instance->isGameOver; },
              kSettleLimit);
  }

  static Json CardAt(const Json& board, const model::Cell& cell) {
    for (const Json& card : board.at("table")) {
      const Json& at = card.at("cell");
      if (at[0] == cell.layer && at[1] == cell.row && at[2] == cell.column) return card;
    }
    return {};
  }

  Fault PlayTap(const model::WinningLine::Tap& tap) {
    const Json board = Board();
    const Json& at = board.at("at");
    switch (tap.type) {
      case model::Move::Draw:
        return TapAt(at.at("hand"));
      case model::Move::Boss:
        return TapAt(at.at("boss"));
      case model::Move::Save:
        return TapAt(at.at("save"));
      case model::Move::Table:
        break;
    }
    const Json card = CardAt(board, tap.cell);
    if (card.is_null()) return "no card there";
    return TapAt(card.at("at"));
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
      if (Board().at("gameOver")) return "won before " + step;
      if (Fault fault = PlayTap(tap)) return *fault + " at " + step;
      Settle();
      game.Play(model::ToMove(level, tap));
      // The last tap starts the end of the level, whose collection adds to the score.
      if (i + 1 == line.taps.size()) break;
      const Json board = Board();
      if (board.at("score") != game.score()) {
        return fmt::format("after {} the game scores {} and the tool {}", step, board.at("score").dump(),
                           game.score());
      }
      if (IsRank(game.waste()) && board.at("waste") != game.waste()) {
        return fmt::format("after {} the waste is {} in the game and {} in the tool", step,
                           board.at("waste").dump(), game.waste());
      }
    }
    if (game.Judge() != model::Verdict::Won) return "the tool's rules do not see a win";
    if (!Board().at("gameOver")) return "the line ends without a win";
    if (!WaitForThePass()) return "no report of the win";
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
    const Fault fault = Replay(lines[i]);
    EXPECT_EQ(fault, std::nullopt) << model::LevelName(lines[i].level);
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, WinningLines, testing::Range(0, kShards), [](const auto& info) {
  return fmt::format("Levels{:03}To{:03}", info.param * kLevelsPerShard + 1,
                     (info.param + 1) * kLevelsPerShard);
});

}  // namespace
}  // namespace tavik
