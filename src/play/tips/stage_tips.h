#pragma once

#include "engine/scene/component.h"

namespace tavik {

class GameManager;

/// The tutorial scripts of levels 1, 17 and 34, and the one-off tips that begin with a level's first draw.
/// Each step dims the board, lights the one card or slot to tap and lets nothing else take a tap; the
/// player's tap on it moves the script on.
class StageTips : public Component {
 public:
  static constexpr float kBlueTipDelay = 0.3f;
  static constexpr int kSkinTipLevel = 5;

  void OnCreate() override;

  /// Once a level, at the first draw.
  Routine InitializeTip();
  /// After each draw, plain table pick or save while a script runs.
  void AdvanceTip();
  /// Starts the script of `stage` at the current step; other levels have none.
  void ShowStageTip(int stage);
  Routine Stage_1_Tip(int tipIndex);
  Routine Stage_17_Tip(int tipIndex);
  Routine Stage_34_Tip(int tipIndex);

  static bool HasScript(int stage);

 private:
  static GameManager& Game();
  /// Every step first clears the undo record and takes the taps from every card.
  static void BeginStep();
  /// Ends the script once `tipIndex` is beyond it.
  static void EndIfDone(int tipIndex);
  static void ShowTableCardOnWaste(int fromEnd);
};

}  // namespace tavik
