/*
 * Checks a level from its drawing to its rules, and replays a recorded line of taps to confirm
 * that it wins as stated. LevelFault runs the layout, card and deal checks in turn and stops at
 * the first fault; LineFault is separate and plays the first deal through Game. An empty Fault
 * means that the check passed.
 */
#include "levels/model/level_check.h"

#include <fmt/format.h>

#include <algorithm>

#include "levels/model/geometry.h"

namespace tavik::levels {
namespace {

// A level with a "Random" deal fails here, because its value lists are empty. The table must match
// in length exactly, although ParseLevel also accepts a longer list.
Fault DealFault(const LevelFile& level) {
  const Deal& deal = level.firstDeal;
  if (std::ssize(deal.hand) != level.handCardCount || deal.table.size() != level.cards.size()) {
    return "the first deal does not fix every card";
  }
  const auto isRank = [](int value) { return value >= 0 && value < kRanks; };
  if (!std::ranges::all_of(deal.hand, isRank)) return "a hand value is not a rank";
  for (std::size_t i = 0; i < level.cards.size(); ++i) {
    const bool isJoker = KindOf(level.cards[i].code).kind == Kind::Joker;
    // A joker cell needs kFixedJoker, and every other cell a rank from 0 to 12.
    if (isJoker ? deal.table[i] != kFixedJoker : !isRank(deal.table[i]))
      return "a table value does not suit its cell";
  }
  return std::nullopt;
}

}  // namespace

Fault LayoutFault(const LevelFile& level) {
  if (!FitsTableArea(level)) return "a card lies outside the table area";
  std::vector<int> layers;
  for (const TableCard& card : level.cards) layers.push_back(card.cell.layer);
  // An empty result from VisibleCover never equals a Precedence, so a doubtful picture is reported
  // as well as a contradicting one. The grid cover is closed because VisibleCover includes
  // indirect cover.
  if (VisibleCover(BoardPoses(level), layers) != Closure(GridCover(level))) {
    return "what is drawn does not agree with the cover test";
  }
  return std::nullopt;
}

Fault CardFault(const Board& board) {
  if (board.gold == 0) return "there is no gold card";
  if (Count(board.gold | board.blue) > kMaxTargetCards) return "there are too many target cards";
  for (int card : Each(board.all)) {
    const CardKind& kind = board.kinds[card];
    if (kind.kind == Kind::Lock && board.keys[kind.group] == 0) return "a lock has no key";
    if (kind.kind == Kind::Vine && board.moss[kind.group] == 0) return "a vine has no moss";
    if (kind.kind == Kind::Kelp && board.kelpMax < 1) return "kelp has no counter";
    // Refused for any gold card in the set, even if other gold cards would remain.
    if (kind.kind == Kind::Blue && (board.waitsFor[card] & board.gold))
      return "a blue card waits for a gold one";
    if (Has(board.waitsFor[card], card)) return "a lock or vine keeps its own key or moss";
  }
  return std::nullopt;
}

Fault LevelFault(const LevelFile& level) {
  if (level.handCardCount < 2 || level.handCardCount > kMaxHandCards)
    return "the hand is too small or too large";
  if (level.bossCardCount > kMaxBossCards) return "there are too many boss jokers";
  if (level.kelpMax > kMaxKelp) return "the kelp counter is too high";
  if (Fault fault = LayoutFault(level)) return fault;
  const Board board(level);
  if (Fault fault = CardFault(board)) return fault;
  // If even the lowest winning score earns a star, every win does.
  if (Stars(LowestWinningScore(board), level.targetScore) == 0) return "a win may earn no star";
  return DealFault(level);
}

Fault LineFault(const LevelFile& level, const WinningLine& line) {
  const Board board(level);
  const std::vector<Move> tutorial = TutorialMoves(line.level, level);
  Game game(board, level.firstDeal);
  for (std::size_t i = 0; i < line.taps.size(); ++i) {
    const Move move = ToMove(level, line.taps[i]);
    if (i < tutorial.size() && move != tutorial[i]) return fmt::format("tap {} leaves the tutorial", i + 1);
    // The verdict is checked before each tap, so taps left over after a win are refused too.
    if (game.Judge() != Verdict::Playing || !game.Allows(move))
      return fmt::format("tap {} is refused", i + 1);
    game.Play(move);
  }
  if (game.Judge() != Verdict::Won) return "the line does not win";
  if (game.FinalScore() != line.score || Stars(line.score, level.targetScore) != line.stars) {
    return "the line wins with another score or other stars";
  }
  return std::nullopt;
}

int LowestWinningScore(const Board& board) {
  const int gold = Count(board.gold);
  // The gold terms add up as 1000, 1500, 2000 and so on: three gold cards give 3000 + 1500 = 4500.
  // With 20 other cards the result is 6500.
  return 1000 * gold + 250 * gold * (gold - 1) + 100 * Count(board.all & ~board.gold);
}

}  // namespace tavik::levels
