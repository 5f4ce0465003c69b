#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace tavik {

/// "Well done!" letter by letter: the letters grow and rise into place from the middle outwards, each
/// brightening from dark as it lands. The space bar plays it again.
class WellDoneEffectController : public Component {
 public:
  /// How far a letter rises, in world units, before its share of the spread.
  static constexpr float kRise = 3;
  static constexpr float kRisePerSpread = 0.4f;
  static constexpr float kScaleUpTime = 0.25f;
  static constexpr float kRiseTime = 1;
  static constexpr float kBrightenTime = 0.8f;
  static constexpr float kScaleDelayPerSpread = 0.2f;
  static constexpr float kBrightenDelayPerSpread = 0.8f;

  /// The letters in reading order. The first child of each carries the drawn letter.
  std::vector<Ref<Node>> characters;
  Easing scaleUpCurve = Ease::Linear;
  Easing birghtCurve = Ease::Linear;
  Easing dropCurve = Ease::Linear;

  /// Resets the letters below their places and starts their entry.
  void Play();
  void Update() override;

  /// How far letter `index` of `count` stands from the middle one, in tenths: it rises further and later.
  static float Spread(int index, int count);
  /// How far that letter is lowered before it rises.
  static float RiseFor(float spread) { return kRise + kRisePerSpread * spread; }

 private:
  Routine Enter();
  void EnterLetter(Node& letter, float spread, Vec3 rest);

  /// Where each letter stood in its parent before it was first played, and where it always comes back to.
  std::vector<std::optional<Vec3>> restPositions_;
};

}  // namespace tavik
