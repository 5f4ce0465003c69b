#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "play/display/ui_card_target.h"
#include "play/display/ui_combo.h"
#include "play/display/ui_level.h"
#include "play/display/ui_pile_counts.h"
#include "play/display/ui_play_scene_ani.h"
#include "play/display/ui_save_area.h"
#include "play/display/ui_score.h"
#include "play/display/ui_star_slider.h"
#include "play/display/ui_tool_in_play.h"
#include "play/display/ui_undo_button.h"

namespace tavik {

/// The front of the play screen's display: the level controller tells it each change of the counts, the
/// score, the combo and the targets, and it passes them on to its widgets.
class GameUIManager : public Component {
 public:
  static inline Ref<GameUIManager> instance;

  /// While it is not interactable, no button of the play screen takes a tap.
  Ref<CanvasGroup> eventSystem;
  Ref<UI_CardTarget> cardTarget;
  Ref<UI_ScoreTarget> scoreTarget;
  Ref<UI_CurrentScore> currentScore;
  Ref<UI_StarSlider> starSlider;
  Ref<UI_BossCardCount> bossCardCount;
  Ref<UI_HandCardCount> handCardCount;
  Ref<UI_SaveArea> saveArea;
  Ref<UI_ToolInPlay> toolInPlay;
  Ref<UI_UnDoButton> unDoButton;
  Ref<UI_Combo> combo;
  Ref<UI_Level> level;
  Ref<Button> menuButton;
  Ref<Button> collectionButton;
  Ref<Text> lotusText;
  /// Laid over the board while the collection popup is open.
  Ref<Node> gameBlockObj;

  void OnCreate() override;
  void OnEnable() override;

  /// Once a level, after its board is built.
  void Initialize();
  /// When the play screen is left.
  void ResetData();

  void ChangeScore(int scoreValue);
  void ShowHandCardCount(int count) { handCardCount->ShowHandCount(count); }
  void ShowBossCardCount(int count) { bossCardCount->ShowBossCount(count); }
  /// `index` counts the gold cards collected, this one included.
  void ShowTargetCard(int index, bool isShow) { cardTarget->ShowMark(index, isShow); }
  /// `index` counts the blue cards collected, this one included.
  void ShowBlueCard(int index, bool isShow) { cardTarget->ShowBlue(index, isShow); }
  void ShowTargetCombo() { cardTarget->ShowTargetCombo(); }
  /// `canBonus` is false on undo.
  void ShowCurrentCombo(int value, bool canBonus) { combo->ShowCombo(value, canBonus); }
  void CanTouchUI(bool can);
  void ShowCollection();

 private:
  void ListenToLevel();
  void ListenToPopups();
  void SlideSaveArea(bool complete);

  bool menuBound_ = false;
};

}  // namespace tavik
