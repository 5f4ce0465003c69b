#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace tavik {

/// A banner of two rows of letters that drop into place one after another, brightening as they land. The
/// space bar plays it again.
class LevelCompleteEffectController : public Component {
 public:
  static constexpr float kDrop = 1.5f;  // world units
  static constexpr float kLetterDelay = 0.075f;
  static constexpr float kRowDelay = 0.3f;

  std::vector<Ref<Node>> levelCharacters;
  std::vector<Ref<Node>> completeCharacters;
  Curve scaleUpCurve;
  Curve birghtCurve;
  Curve dropCurve;

  void Play();
  void Update() override;

 private:
  Routine Banner();
  void DropRow(const std::vector<Ref<Node>>& row);
};

}  // namespace tavik
