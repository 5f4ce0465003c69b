#pragma once

namespace tavik {

/// What the board holds after a judged tap, as the end-of-tap checks read it.
struct TapState {
  int targetCombo = 0;
  int bestCombo = 0;  ///< Capped at the target.
  int combo = 0;
  int goldTarget = 0;
  int goldCollected = 0;
  int blueTarget = 0;
  int blueCollected = 0;
  int tableCards = 0;
  bool pilesEmpty = false;  ///< Neither a hand card nor a boss joker is left.
  bool anyTakeable = false;
};

enum class Verdict {
  PlayOn,
  Win,
  LostPurple,  ///< Every gold card and the combo, but blue cards missing.
  OutOfMoves,  ///< More hand cards may still save it.
  LostCombo,   ///< Nothing to take, and too few cards left for the combo target.
};

struct EndOfTap {
  Verdict verdict = Verdict::PlayOn;
  bool comboNotice = false;  ///< Too few table cards are left for the combo target.
};

/// The end-of-tap checks, in their order: a win or the purple loss first, then the combo notice, then the
/// empty piles.
constexpr EndOfTap JudgeTap(const TapState& state) {
  EndOfTap result;
  const bool comboOutOfReach = state.tableCards < state.targetCombo - state.combo;
  if (state.bestCombo >= state.targetCombo) {
    const bool allGold = state.goldCollected >= state.goldTarget;
    const bool allBlue = state.blueCollected >= state.blueTarget;
    if (allGold && allBlue) return {Verdict::Win, false};
    if (allGold) return {Verdict::LostPurple, false};
  } else if (comboOutOfReach) {
    result.comboNotice = true;
  }
  if (state.pilesEmpty && !state.anyTakeable) {
    const bool comboLost = state.bestCombo < state.targetCombo && comboOutOfReach;
    result.verdict = comboLost ? Verdict::LostCombo : Verdict::OutOfMoves;
  }
  return result;
}

}  // namespace tavik
