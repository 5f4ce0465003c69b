#include "levels/maker/tuning.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "levels/maker/casting.h"
#include "levels/model/level_check.h"
#include "levels/model/plain_player.h"
#include "levels/model/solver.h"

namespace tavik::levels {
namespace {

constexpr int kCastings = 120;
constexpr int kFewestHandCards = 12;
constexpr int kRoughDeals = 120;
constexpr double kWinRateTolerance = 0.03;
constexpr double kLeastShareNeeded = 0.55;
constexpr int kDealsTried = 200;
constexpr int kDealsSolved = 4;
constexpr int kTargetScoreStep = 150;

// Finds the hand, of at most `most` cards, that gives the planned win rate.
bool SizeHand(LevelFile& level, const Plan& plan, int most) {
  const auto winRate = [&](int hand, int deals) {
    level.handCardCount = hand;
    return Measure(level, deals).winRate;
  };
  if (winRate(most, kRoughDeals) < plan.winRate) return false;

  int hand = kFewestHandCards;
  for (int high = most; hand < high;) {
    const int middle = (hand + high) / 2;
    if (winRate(middle, kRoughDeals) < plan.winRate) {
      hand = middle + 1;
    } else {
      high = middle;
    }
  }
  for (int step = 0; step < 3 && hand >= kFewestHandCards && hand <= most; ++step) {
    const double rate = winRate(hand, kMeasuredDeals);
    if (std::abs(rate - plan.winRate) <= kWinRateTolerance && AllowedWinRate(plan.number).Holds(rate))
      return true;
    hand += rate < plan.winRate ? 1 : -1;
  }
  return false;
}

// The richest of a few deals. Outside the hard levels, only those that the plain player wins count.
std::optional<Solution> ChooseFirstDeal(LevelFile& level, int number, Dice& dice) {
  const Board board(level);
  std::optional<Solution> best;
  for (int tried = 0, solved = 0; tried < kDealsTried && solved < kDealsSolved; ++tried) {
    const Deal deal = RandomDeal(level, dice);
    const Game game(board, deal);
    if (game.Playable() == 0 || (!IsHard(number) && !PlayPlainly(game))) continue;
    const std::optional<Solution> solution = Solve(board, deal);
    if (!solution) continue;
    ++solved;
    if (best && best->score >= solution->score) continue;
    best = solution;
    level.firstDeal = deal;
  }
  return best;
}

// The stars come at 1/3, 5/3 and 17/6 of the target. It is the highest that gives one to any win, two
// to a modest one and three to the solution.
FinishedLevel Finish(LevelFile level, int number, const Solution& solution) {
  const int highest = std::min(
      {LowestWinningScore(Board(level)) * 3, Measure(level).modestScore * 3 / 5, solution.score * 6 / 17});
  level.targetScore = (highest - 1) / kTargetScoreStep * kTargetScoreStep;

  WinningLine line{number, solution.score, Stars(solution.score, level.targetScore)};
  for (Move move : solution.moves) line.taps.push_back(ToTap(level, move));
  return {level, line};
}

}  // namespace

std::optional<FinishedLevel> Tune(const LevelFile& mounted, const Plan& plan, Dice& dice) {
  for (int casting = 0; casting < kCastings; ++casting) {
    // Each failure allows a little more: shallower gold, a longer hand, more jokers.
    const double slack = std::min(1.0, 2.0 * casting / kCastings);
    LevelFile level = mounted;
    if (!CastCards(level, plan, 1 - 0.4 * slack * dice.Fraction(), dice)) continue;

    const Board board(level);
    if (CardFault(board) || Count(board.needed) < kLeastShareNeeded * Count(board.all)) continue;
    level.bossCardCount = dice.Between(0, slack < 0.15 ? 1 : slack < 0.6 ? 2 : kMaxBossCards);
    if (!SizeHand(level, plan, static_cast<int>(std::lerp(25, kMaxHandCards, slack)))) continue;
    if (const auto solution = ChooseFirstDeal(level, plan.number, dice))
      return Finish(level, plan.number, *solution);
  }
  return std::nullopt;
}

FinishedLevel FinishHandMade(const LevelFile& level, int number) {
  const auto solution = Solve(Board(level), level.firstDeal, TutorialMoves(number, level));
  if (!solution) throw std::runtime_error(LevelName(number) + " cannot be won");
  return Finish(level, number, *solution);
}

double WinRate(const LevelFile& level, int number) {
  if (!IsAlwaysFixed(number)) return Measure(level).winRate;
  const Board board(level);
  return PlayPlainly(Game(board, level.firstDeal)) ? 1 : 0;
}

}  // namespace tavik::levels
