/*
 * Works out an element's shown and hidden places once, at construction, and tweens it between them
 * through SlideTo.
 */
#include "decor/hud/ui_edge_snap_position.h"

#include "engine/tween/tweens.h"

namespace tavik {

UIEdgeSnapPosition::UIEdgeSnapPosition(Node& target, Vec2 offset)
    : target_(&target), showPosition_(target.AnchoredPosition()), hidePosition_(showPosition_) {
  const Vec2 size = target.Size();
  // An offset of -1.2 and a width of 100 give a hidden x of -120, whatever the shown x; a zero
  // offset keeps the shown coordinate.
  if (offset.x != 0) hidePosition_.x = offset.x * size.x;
  if (offset.y != 0) hidePosition_.y = offset.y * size.y;
}

void UIEdgeSnapPosition::SetPositionVisibility(bool flag) {
  if (target_) target_->SetAnchoredPosition(flag ? showPosition_ : hidePosition_);
}

Tween UIEdgeSnapPosition::Show(float duration, float delay, bool doKill) {
  return SlideTo(showPosition_, duration, delay, doKill);
}

Tween UIEdgeSnapPosition::Hide(float duration, float delay, bool doKill) {
  return SlideTo(hidePosition_, duration, delay, doKill);
}

Tween UIEdgeSnapPosition::SlideTo(Vec2 position, float duration, float delay, bool doKill) {
  if (!target_) return {};
  // Old tweens are killed before the new one exists, or it would be killed with them.
  if (doKill) KillTweens(*target_);
  return TweenAnchoredPosition(*target_, position, duration).Delay(delay);
}

}  // namespace tavik
