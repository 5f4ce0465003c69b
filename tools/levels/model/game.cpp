/*
 * Plays one deal on a Board, then judges and scores it. The constructor uncovers the free cards,
 * fills the hand and draws the first waste card, so the deal needs a hand card. Play applies a
 * Move without asking whether it is legal, which Allows answers, and Judge reads the resulting
 * state. Taking and drawing both go through SetCombo, which can add a bonus card to the hand.
 * Board and deal are held by pointer and must outlive the game.
 */
#include "levels/model/game.h"

#include <algorithm>
#include <cstdlib>

namespace tavik::levels {
namespace {

constexpr int kBonusCombo = 20;
constexpr int kLeafCards = 5;
constexpr int kLeftCardPoints = 300;
constexpr int kLeftJokerPoints = 2000;

}  // namespace

bool Matches(int value, int waste) {
  // The ranks form a ring, so 0 fits kRanks - 1 as well as 1. Equal values do not fit, jokers
  // apart.
  const int distance = std::abs(value - waste);
  return distance == 1 || distance == kRanks - 1 || value == kJoker || waste == kJoker;
}

int Stars(int score, int targetScore) {
  if (targetScore == 0) return 3;
  // A full bar is 10/3 of the target. For a target of 3000 that is 10000, so the stars come at
  // 1000, 5000 and 8500.
  const float fill = static_cast<float>(score) / (static_cast<float>(targetScore) * 10 / 3);
  return (fill >= 0.1f) + (fill >= 0.5f) + (fill >= 0.85f);
}

Deal RandomDeal(const LevelFile& level, Dice& dice) {
  Deal deal;
  for (int i = 0; i < level.handCardCount; ++i) deal.hand.push_back(dice.Below(kRanks));
  for (const TableCard& card : level.cards) {
    deal.table.push_back(KindOf(card.code).kind == Kind::Joker ? kFixedJoker : dice.Below(kRanks));
  }
  return deal;
}

Game::Game(const Board& board, const Deal& deal, Dice* luck)
    : board_(&board),
      deal_(&deal),
      luck_(luck),
      table_(board.all),
      bandaged_(board.bandaged),
      bossCount_(board.bossCardCount),
      kelp_(board.kelpMax) {
  for (int card : Each(table_)) {
    if (board.coveredBy[card] == 0) uncovered_ |= Only(card);
  }
  // The deal lists the hand from the top, and the pile keeps its top card last.
  for (auto value = deal.hand.rbegin(); value != deal.hand.rend(); ++value) {
    AddHandCard(*value == kFixedJoker ? kJoker : *value);
  }
  DrawCard(0);
  turning_ = false;  // No check follows the first draw.
}

bool Game::Allows(Move move) const {
  switch (move.type) {
    case Move::Table:
      return Has(Playable(), move.card);
    case Move::Draw:
      return handCount_ > 0;
    case Move::Boss:
      return bossCount_ > 0;
    case Move::Save:
      // Filling the slot draws a new waste card, so it needs one in hand; taking the saved card
      // back does not.
      return board_->isUseSave && (hasSaved_ || handCount_ > 0);
  }
  return false;
}

void Game::Play(Move move) {
  turning_ = false;
  switch (move.type) {
    case Move::Table:
      return Has(bandaged_, move.card) ? Unwrap(move.card) : Take(move.card);
    case Move::Draw:
      return DrawCard(0);
    case Move::Save:
      return TapSaveSlot();
    case Move::Boss:
      --bossCount_;
      waste_ = kJoker;
  }
}

Verdict Game::Judge() const {
  // With the combo target met, the last gold card ends the level, lost if a blue one remains.
  // Until then a run can grow by no more than the cards left: target 8, combo 3 and 4 cards is
  // lost.
  if (bestCombo_ >= board_->targetCombo) {
    if ((table_ & board_->gold) == 0) return table_ & board_->blue ? Verdict::Lost : Verdict::Won;
  } else if (Count(table_) < board_->targetCombo - combo_) {
    return Verdict::Lost;
  }
  // Right after a draw the up-down cards still count with the values of before it: each takes its new one
  // as its face has faded out.
  const int draws = turning_ ? draws_ - 1 : draws_;
  const bool canMove =
      handCount_ > 0 || bossCount_ > 0 || Playable(waste_, draws) || (hasSaved_ && Playable(saved_, draws));
  return canMove ? Verdict::Playing : Verdict::OutOfMoves;
}

CardSet Game::Playable(int waste, int draws) const {
  CardSet playable = 0;
  for (int card : Each(uncovered_)) {
    if (Matches(ValueAfter(card, draws), waste) && !IsHeld(card)) playable |= Only(card);
  }
  return playable;
}

int Game::ValueAfter(int card, int draws) const {
  const int dealt = deal_->table[card];
  if (dealt == kFixedJoker) return kJoker;
  const int drift = board_->kinds[card].drift;
  // Adding kRanks keeps the sum from going negative: a dealt 0 drifting by -1 is kRanks - 1 after
  // one draw.
  return drift == 0 ? dealt : (dealt + (drift + kRanks) * draws) % kRanks;
}

int Game::FinalScore() const {
  int score = score_ + handCount_ * kLeftCardPoints + bossCount_ * kLeftJokerPoints;
  for (int card : Each(table_))
    score += deal_->table[card] == kFixedJoker ? kLeftJokerPoints : kLeftCardPoints;
  return score;
}

std::uint64_t Game::Fingerprint() const {
  constexpr std::uint64_t kMixer = 0x9E3779B97F4A7C15;
  // The score is left out, so games that differ just in points share a print.
  std::uint64_t print = (table_ * kMixer) ^ bandaged_;
  for (int part :
       {handCount_, bossCount_, kelp_, draws_, waste_, saved_, int{hasSaved_}, combo_, bestCombo_}) {
    print = (std::rotl(print, 23) ^ part) * kMixer;
  }
  return print;
}

// Whether a lock, vine, chain or kelp keeps the card on the table.
bool Game::IsHeld(int card) const {
  const CardKind& kind = board_->kinds[card];
  switch (kind.kind) {
    case Kind::Lock:
      // One key of the colour off the table opens the lock.
      return (board_->keys[kind.group] & ~table_) == 0;
    case Kind::Vine:
      // A vine needs its whole moss gone, and stays held where the level has none.
      return board_->moss[kind.group] == 0 || (board_->moss[kind.group] & table_) != 0;
    case Kind::Chain:
      return combo_ < kChainCombo;
    case Kind::Kelp:
      return kelp_ > 0;
    default:
      return false;
  }
}

// For a card that has just left the table.
int Game::PointsFor(int card) const {
  // The card itself is already off the table, hence the - 1: the first gold card brings 1000, the
  // third 2000. combo_ counts it too, so the first card of a run brings 100 if it is not gold.
  const int goldBefore = Count(board_->gold & ~table_) - 1;
  const int points = Has(board_->gold, card) ? 1000 + 500 * goldBefore : 50 * (combo_ + 1);
  return board_->blue & ~table_ ? 2 * points : points;
}

void Game::Take(int card) {
  // Cleared before the loop, which would otherwise still see this card as a cover, and before
  // SetCombo and PointsFor, which read table_.
  table_ &= ~Only(card);
  uncovered_ &= ~Only(card);
  for (int below : Each(board_->covers[card])) {
    if ((board_->coveredBy[below] & table_) == 0) uncovered_ |= Only(below);
  }
  SetCombo(combo_ + 1);
  waste_ = ValueOf(card);
  kelp_ = std::max(kelp_ - 1, 0);
  score_ += PointsFor(card);
  if (board_->kinds[card].kind != Kind::Leaf) return;
  for (int i = 0; i < kLeafCards; ++i) AddHandCard(RandomValue());
}

void Game::Unwrap(int card) {
  bandaged_ &= ~Only(card);
  // The card stays on the table. This draw keeps the combo, where a plain draw resets it.
  if (handCount_ > 0) DrawCard(combo_);
}

void Game::DrawCard(int combo) {
  const std::int8_t top = hand_.at(--handCount_);
  waste_ = top;
  SetCombo(combo);
  ++draws_;
  turning_ = true;
  kelp_ = std::min(kelp_ + 1, board_->kelpMax);
}

void Game::TapSaveSlot() {
  hasSaved_ = !hasSaved_;
  if (hasSaved_) {
    saved_ = waste_;
    DrawCard(0);
  } else {
    waste_ = saved_;
    // Fingerprint reads saved_, so a stale value would set like games apart.
    saved_ = kUnknown;
  }
}

// The bonus for a long combo is a hand card that fits the last table card.
void Game::SetCombo(int combo) {
  combo_ = combo;
  bestCombo_ = std::max(bestCombo_, std::min(combo, board_->targetCombo));
  if (combo != kBonusCombo) return;
  // The highest bit is the last card left by creation order. One rank lower fits it, and abs()
  // turns the -1 below a 0 into 1, which fits as well.
  const int last = table_ ? ValueOf(std::bit_width(table_) - 1) : kJoker;
  AddHandCard(last == kJoker ? RandomValue() : std::abs(last - 1));
}

void Game::AddHandCard(int value) {
  hand_.at(handCount_++) = static_cast<std::int8_t>(value);
}

int Game::RandomValue() {
  return luck_ ? luck_->Below(kRanks) : kUnknown;
}

}  // namespace tavik::levels
