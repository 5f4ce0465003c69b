#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"

namespace tavik {

/// A word whose letters grow out of nothing and rise in a fan, one after another.
class TextEffectVictory : public Component {
 public:
  struct CharacterProperty {
    Ref<Node> transform;
    Ref<SpriteRenderer> spriteRenderer;  ///< On the letter's first child.
    Vec3 liftTargetPosition{};
    Vec3 restPosition{};  ///< Where the letter stood when the lettering was made.
  };

  std::vector<Ref<Node>> characters;  ///< The letters, left to right.
  float animInterval = 0.05f;
  float liftDuration = 0.5f;
  float liftMagnitude = 1;
  Easing liftCurve = Ease::OutBack;
  Easing scaleUpCurve = Ease::OutBack;
  float scaleDuration = 0.5f;
  float liftMagnitudeWorldSpace = 0;
  std::vector<CharacterProperty> CharacterProps;

  /// Degrees from the x axis that letter `index` of `count` rises at: straight up in the middle, leaning 5
  /// a place away from it, the first letters towards larger x and the last towards smaller x.
  static float LiftAngle(int index, int count);

  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

  void Play();

  /// Puts the letters back where they stood, so that a second play rises from the same places.
  void Rest();
  void SetSortingLayer(const std::string& sortingLayerName, int order);

 private:
  Routine Lift();
};

}  // namespace tavik
