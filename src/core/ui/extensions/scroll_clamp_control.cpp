/*
 * Listens to the scroll view on its own node and pulls positions outside the limits back, each
 * axis by itself.
 */
#include "core/ui/extensions/scroll_clamp_control.h"

#include "engine/ui/scroll_view.h"

namespace tavik::Brisolt::UIExtensions {

void ScrollClampControl::OnCreate() {
  scrollRect = node().Get<ScrollView>();
  if (scrollRect) scrollRect->onValueChanged.Connect(this, [this](Vec2 position) { Clamp(position); });
}

void ScrollClampControl::Clamp(Vec2 position) {
  const Vec2 clamped = glm::clamp(position, Vec2(kLowest), Vec2(kHighest));
  // A position of 1.1 goes back to 1.04. One within the limits isn't written, so the handler
  // doesn't answer its own correction.
  if (clamped != position) scrollRect->SetNormalizedPosition(clamped);
}

}  // namespace tavik::Brisolt::UIExtensions
