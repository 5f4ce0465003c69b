#pragma once

#include <array>

#include "engine/render/sprite.h"
#include "engine/scene/world.h"

namespace tavik {

/// Makes the play screen's passing effects: score numbers, the wand's stroke, tool flights, the boss
/// joker's light and the booster sweep. Each is made from its template and destroyed; none is pooled.
class EffectManager : public Component {
 public:
  static inline Ref<EffectManager> instance;

  Template scoreTemplate;
  Template scoreBlueTemplate;
  Template tool2AniTemplate;
  /// An image under the panel root.
  Template toolUnLockTemplate;
  std::array<const Sprite*, 6> toolSprite{};
  Template jokerLightTemplate;
  Template levelTool1Template;
  Template passGameHandEffect;
  Template passGameBossEffect;
  Template goldAddEffect;

  void OnCreate() override;

  /// Positions are world points of the board.
  void ShowPickCardScoreEffect(int scoreValue, Vec3 pos, float moveDis, float time);
  void ShowHandCardScoreEffect(int scoreValue, Vec3 pos, float moveDis, float time);
  void ShowScore(Vec3 pos);
  void ShowTool2AniEffect(Vec3 pos, float time);
  void ShowToolUnLockEffect(int toolIndex, Vec3 endPos, float aniTime, float delayTime, bool isHigh,
                            Action completedAction);
  void ShowJokerLightDelay(float time);
  void ShowLevelTool1();
  /// A boss joker counted at a win.
  void ShowPassGameBossEffect(Vec3 pos);

 private:
  Node& Make(const Template& build, Vec3 at);
  void DestroyLater(Node& effect, float delay);
};

}  // namespace tavik
