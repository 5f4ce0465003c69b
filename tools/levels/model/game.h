#pragma once

#include <array>
#include <cstdint>

#include "levels/model/board.h"
#include "levels/model/dice.h"

namespace tavik::levels {

inline constexpr int kRanks = 13;
inline constexpr int kJoker = 100;

// The value of a card that the game draws at random, where the model must not guess it.
inline constexpr int kUnknown = -100;

inline constexpr int kChainCombo = 4;

// One tap.
struct Move {
  enum Type { Table, Draw, Boss, Save };

  Type type = Draw;
  int card = 0;  // For `Table`: the card's place in creation order.

  bool operator==(const Move&) const = default;
};

enum class Verdict { Playing, Won, OutOfMoves, Lost };

bool Matches(int value, int waste);
int Stars(int score, int targetScore);
Deal RandomDeal(const LevelFile& level, Dice& dice);

// A level in play, without tools, boosters or undo. It is small, and made to be copied.
class Game {
 public:
  // Deals and makes the automatic first draw. The board and the deal must outlive the game.
  // Random bonus cards come from `luck`; without it they are `kUnknown` and match only jokers.
  Game(const Board& board, const Deal& deal, Dice* luck = nullptr);

  bool Allows(Move move) const;
  void Play(Move move);

  // The checks that follow every tap. A combo target out of reach counts as lost.
  Verdict Judge() const;

  // The table cards that a tap would take, or unwrap, with that value on the waste.
  CardSet Playable(int waste) const { return Playable(waste, draws_); }
  CardSet Playable() const { return Playable(waste_); }

  int ValueOf(int card) const { return ValueAfter(card, draws_); }

  // The score with the end-of-level collection added.
  int FinalScore() const;

  // Equal for games that can go on in the same ways.
  std::uint64_t Fingerprint() const;

  const Board& board() const { return *board_; }
  CardSet table() const { return table_; }
  CardSet uncovered() const { return uncovered_; }
  CardSet bandaged() const { return bandaged_; }
  int waste() const { return waste_; }
  int saved() const { return saved_; }
  bool hasSaved() const { return hasSaved_; }
  int handCount() const { return handCount_; }
  int bossCount() const { return bossCount_; }
  int combo() const { return combo_; }
  int bestCombo() const { return bestCombo_; }
  int score() const { return score_; }

 private:
  static constexpr int kHandCapacity = 64;

  CardSet Playable(int waste, int draws) const;
  int ValueAfter(int card, int draws) const;
  bool IsHeld(int card) const;
  int PointsFor(int card) const;
  void Take(int card);
  void Unwrap(int card);
  void DrawCard(int combo);
  void TapSaveSlot();
  void SetCombo(int combo);
  void AddHandCard(int value);
  int RandomValue();

  const Board* board_;
  const Deal* deal_;
  Dice* luck_;
  CardSet table_;
  CardSet uncovered_ = 0;
  CardSet bandaged_;
  std::array<std::int8_t, kHandCapacity> hand_{};  // The top card last.
  int handCount_ = 0;
  int bossCount_;
  int kelp_;
  int draws_ = 0;
  bool turning_ = false;  // The last tap drew, and the up-down cards' new values do not count yet.
  int waste_ = kUnknown;
  int saved_ = kUnknown;
  bool hasSaved_ = false;
  int combo_ = 0;
  int bestCombo_ = 0;  // Capped at the combo target.
  int score_ = 0;
};

}  // namespace tavik::levels
