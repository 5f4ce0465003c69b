#include "levels/model/plain_player.h"

#include <algorithm>

namespace tavik::levels {
namespace {

constexpr int kLookAhead = 3;
constexpr unsigned kMeasuringSeed = 1;

// Leaves out the last gold card while a blue one is on the table: taking it would lose.
CardSet SafeCards(const Game& game, int waste) {
  const CardSet gold = game.table() & game.board().gold;
  const bool mustWait = (game.table() & game.board().blue) && Count(gold) == 1;
  return game.Playable(waste) & ~(mustWait ? gold : 0);
}

// How good the best run looks that begins with `card` and goes on through the cards in `seen`.
int Appeal(const Game& game, int card, CardSet seen, int depth) {
  const Board& board = game.board();
  if (game.ValueOf(card) == kJoker) return 1;
  if (Has(game.bandaged(), card)) return 2;

  Game after = game;
  after.Play({Move::Table, card});
  const int own = (Has(board.needed, card) ? 10 : 4) + 2 * Count(after.uncovered() & ~game.uncovered());
  if (depth == 1) return own;

  int rest = 0;
  for (int next : Each(SafeCards(after, after.waste()) & seen)) {
    rest = std::max(rest, Appeal(after, next, seen, depth - 1));
  }
  return own + rest;
}

int BestCard(const Game& game, CardSet choices) {
  int best = *Each(choices);
  if (Count(choices) == 1) return best;

  int bestAppeal = 0;
  for (int card : Each(choices)) {
    const int appeal = Appeal(game, card, game.board().faceUp | game.uncovered(), kLookAhead);
    if (appeal <= bestAppeal) continue;
    best = card;
    bestAppeal = appeal;
  }
  return best;
}

// A boss joker is spent when the hand is empty, to finish a combo target, or to get at a chain.
bool WantsJoker(const Game& game) {
  const Board& board = game.board();
  const CardSet reachable = SafeCards(game, kJoker);
  if (game.bossCount() == 0 || reachable == 0) return false;
  if (game.handCount() == 0) return true;
  if (game.bestCombo() < board.targetCombo && game.combo() + game.bossCount() >= board.targetCombo)
    return true;
  for (int card : Each(reachable & board.needed)) {
    if (board.kinds[card].kind == Kind::Chain) return true;
  }
  return false;
}

std::optional<Move> Choose(const Game& game) {
  if (const CardSet choices = SafeCards(game, game.waste()))
    return Move{Move::Table, BestCard(game, choices)};
  if (game.hasSaved() && SafeCards(game, game.saved())) return Move{Move::Save};
  if (WantsJoker(game)) return Move{Move::Boss};
  if (game.handCount() == 0) return std::nullopt;
  return Move{game.board().isUseSave && !game.hasSaved() ? Move::Save : Move::Draw};
}

}  // namespace

std::optional<int> PlayPlainly(Game game) {
  while (const std::optional<Move> move = Choose(game)) {
    game.Play(*move);
    const Verdict verdict = game.Judge();
    if (verdict == Verdict::Won) return game.FinalScore();
    if (verdict != Verdict::Playing) break;
  }
  return std::nullopt;
}

Difficulty Measure(const LevelFile& level, int deals) {
  const Board board(level);
  Dice dice(kMeasuringSeed);
  std::vector<int> scores;
  for (int i = 0; i < deals; ++i) {
    const Deal deal = RandomDeal(level, dice);
    if (const auto score = PlayPlainly(Game(board, deal, &dice))) scores.push_back(*score);
  }
  if (scores.empty()) return {};
  std::ranges::sort(scores);
  return {static_cast<double>(scores.size()) / deals, scores[scores.size() * 3 / 10]};
}

}  // namespace tavik::levels
