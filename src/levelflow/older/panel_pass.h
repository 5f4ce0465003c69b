#pragma once

#include <array>
#include <vector>

#include "core/localization/language_order.h"
#include "core/panels/panel_base.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levelflow/older/text_effect_victory.h"

namespace tavik {

/// The older level-passed window: stores the result, counts stars and score up, and leads home.
class PanelPass : public PanelBase {
 public:
  Ref<Node> exit;
  Ref<Node> piggyBankGo;
  Ref<Node> normalGo;
  Ref<Text> piggyBankGoldCountText;
  Ref<Image> piggyBankImage;
  Ref<Text> levelText;
  Ref<Text> scoreText;
  std::array<Ref<Node>, 3> star;
  bool canShowParicle = false;
  std::array<Ref<TextEffectVictory>, kLanguageCount> victory;  ///< One a language; rises at each entry.

  void OnEnter() override;
  void OnExit() override;
  void OnPause() override;

  void Initialize();
  void ShowPiggyBank();
  void ShowLevel();
  void Showscore(int scoreValue);

  void Exit();
  void Continue();
  void Next();
  void Share();
  void EnterLevel();

 private:
  Routine ShowStar();
  Routine ShowStarParticle();
  Routine ShowScore();
  void PopInMainButtons();
  void RaiseVictory();
};

/// The older retry window: the level's number, and home, with the map told to reopen the level.
class PanelRetry : public PanelBase {
 public:
  Ref<Text> levelText;

  void OnEnter() override;
  void ShowLevel();
  void Retry();
  void Exit();

 private:
  /// Starts the way home once, however often the buttons are pressed.
  void StartQuitting();
  Routine QuitLevel();

  bool quitting_ = false;
};

}  // namespace tavik
