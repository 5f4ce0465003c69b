#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/routine/routine.h"
#include "play/card.h"

namespace tavik {

/// What the level controller tells the screens around the board: the in-play display, the tool bar and
/// undo button, the start banner, the effects and the tips connect to these. Nothing connected is fine:
/// the board plays on its own. Each line names the receiver that the signal stands for.
struct PlayEvents {
  using Cards = std::vector<Ref<Card>>;

  // The display (GameUIManager).
  static inline Signal<> initialize;               ///< The board is built: set the widgets up for the level.
  static inline Signal<> resetData;                ///< The play screen is left.
  static inline Signal<int> changeScore;           ///< Every score change; the stars are already counted.
  static inline Signal<int, bool> showTargetCard;  ///< A gold card's mark (count, shown).
  static inline Signal<int, bool> showBlueCard;    ///< A blue card's mark (count, shown).
  static inline Signal<> showTargetCombo;
  /// The running combo. The combo bonus itself is granted by the level controller.
  static inline Signal<int, bool> showCurrentCombo;
  static inline Signal<bool> canTouchUI;
  static inline Signal<int> showHandCount;
  static inline Signal<int> showBossCount;
  /// The save panel slides in during the deal; `true` completes the slide at once.
  static inline Signal<bool> saveAreaSlide;

  // The undo button (UI_UnDoButton).
  static inline Signal<> closeUnDo;
  static inline Signal<> openUnDo;

  // The tool bar (UI_ToolInPlay) and the start banner (StartTip).
  static inline Signal<> unLockTool;
  static inline Signal<int> showStartTip;  ///< With the gold target count; hidden 2 s later.
  static inline Signal<> hideStartTip;

  // The effects (EffectManager).
  static inline Signal<int, Vec3, float, float> showPickCardScoreEffect;  ///< Points, at, rise, seconds.
  static inline Signal<Vec3> showScore;                                   ///< A hand card counted at a win.
  static inline Signal<int, Vec3, float, float> showHandCardScoreEffect;
  static inline Signal<float> showJokerLightDelay;
  static inline Signal<Vec3, float> showTool2AniEffect;
  static inline Signal<> showLevelTool1;
  static inline Signal<Vec3> passGameBossEffect;  ///< A boss joker counted at a win.

  // The tips (TipManager and the tutorial scripts). `firstDraw` comes once a level, after the undo record
  // is cleared; `advanceTip` after each draw, plain table pick or save while `isTiping` is set.
  static inline Signal<> firstDraw;
  static inline Signal<> advanceTip;
  static inline Signal<Cards> showTool2Tip;
  static inline Signal<> exitTool2Tip;
};

}  // namespace tavik
