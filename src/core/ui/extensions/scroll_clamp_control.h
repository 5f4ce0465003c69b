#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tavik {
class ScrollView;
}

namespace tavik::Brisolt::UIExtensions {

/// Lets the scroll view on its node be pulled only a little past its ends: its normalized position stays
/// within 4 per cent beyond either end.
class ScrollClampControl : public Component {
 public:
  static constexpr float kLowest = -0.04f;
  static constexpr float kHighest = 1.04f;

  Ref<ScrollView> scrollRect;

  void OnCreate() override;

 private:
  void Clamp(Vec2 position);
};

}  // namespace tavik::Brisolt::UIExtensions
