/*
 * Moves a content node inside a viewport. Drags, the wheel, the glide and the spring back each
 * work out where the content's bottom left corner should lie and pass it to `PlaceContent`, which
 * moves the node and raises the signal. `Overshoot` defines the ends for all of them. While a drag
 * lasts, `Update` measures the speed from the content's movement; once it is over, `Settle` uses
 * that speed up.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace tavik {
namespace {

// How strongly a pulled end resists, as a share of the viewport.
constexpr float kRubberStiffness = 0.55f;

// A glide slower than this stops.
constexpr float kRestingSpeed = 1;

// How the speed of a drag is smoothed from frame to frame.
constexpr float kVelocitySmoothing = 0.5f;

// Turns a pull past an end into the distance that shows. It starts at about 0.55 of the pull and
// stays below `viewSize`: a pull of 100 in a view of 400 shows as about 48.
float RubberDelta(float overshoot, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(overshoot) * kRubberStiffness / viewSize + 1)) * viewSize * glm::sign(overshoot);
}

}  // namespace

Rect ScrollView::ContentBounds() const {
  if (!content) return {};
  const Vec2 position(content->LocalPosition());
  const Vec2 scale(content->LocalScale());
  const Rect rect = content->LocalRect();
  // Local positions count in the parent's space, so this holds for a content that is a direct
  // child of the viewport's node. Rotation is not counted.
  return {position + rect.min * scale, position + rect.max * scale};
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect view = node().LocalRect();
  const Rect bounds = ContentBounds();
  const Vec2 room = bounds.Size() - view.Size();
  Vec2 position(0);
  for (int axis = 0; axis < 2; ++axis) {
    // An axis without room stays 0, which also avoids dividing by zero. A view from -200, 400
    // wide, and a content from -500, 1000 wide, give 300 / 600 = 0.5.
    if (room[axis] > 0) position[axis] = (view.min[axis] - bounds.min[axis]) / room[axis];
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  if (!content) return;
  const Rect view = node().LocalRect();
  const Rect bounds = ContentBounds();
  const Vec2 room = glm::max(bounds.Size() - view.Size(), Vec2(0));
  Vec2 corner = bounds.min;
  for (int axis = 0; axis < 2; ++axis) {
    if (room[axis] > 0) corner[axis] = view.min[axis] - position[axis] * room[axis];
  }
  PlaceContent(corner);
}

void ScrollView::PlaceContent(Vec2 corner) {
  if (!content) return;
  const Vec2 shift = corner - ContentBounds().min;
  // `Update` ends here in each frame at rest, so listeners hear only of real moves.
  if (shift == Vec2(0)) return;
  content->SetLocalPosition(content->LocalPosition() + Vec3(shift, 0));
  onValueChanged.Emit(NormalizedPosition());
}

// A content smaller than the viewport rests against its left or its top side.
Vec2 ScrollView::Overshoot(Vec2 corner) const {
  const Rect view = node().LocalRect();
  const Vec2 room = ContentBounds().Size() - view.Size();
  Vec2 offset(0);
  for (int axis = 0; axis < 2; ++axis) {
    // With a view from 0 to 400 and a content of 1000, the corner may lie from -600 to 0; at 50
    // the offset is -50, at -650 it is 50.
    float lowest = view.min[axis] - room[axis];
    float highest = view.min[axis];
    // Both ends become one point. On y the negative room lifts the corner until the tops meet: a
    // content of 300 in a view of 400 starts 100 above the bottom.
    if (room[axis] <= 0) lowest = highest = axis == 0 ? view.min[axis] : view.min[axis] - room[axis];
    if (corner[axis] < lowest) offset[axis] = lowest - corner[axis];
    if (corner[axis] > highest) offset[axis] = highest - corner[axis];
  }
  return offset;
}

Vec2 ScrollView::RubberBand(Vec2 corner) const {
  const Vec2 offset = Masked(Overshoot(corner));
  if (ends == Ends::Clamped) return corner + offset;

  const Vec2 view = node().Size();
  for (int axis = 0; axis < 2; ++axis) {
    // Goes back to the end, then out again by the softened distance, which has the opposite sign
    // to the way back.
    if (offset[axis] != 0) corner[axis] += offset[axis] - RubberDelta(offset[axis], view[axis]);
  }
  return corner;
}

std::optional<Vec2> ScrollView::PointerInViewport(Vec2 screenPoint) const {
  return ScreenToLocal(node(), screenPoint);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // From where the finger went down, so that the content keeps under it.
  const std::optional<Vec2> pointer = PointerInViewport(event.pressPosition);
  if (!pointer || !content) return;
  dragging_ = true;
  velocity_ = Vec2(0);
  dragStartPointer_ = *pointer;
  // `lastCorner_` is set too, or the first speed would be measured from where an earlier drag left
  // off.
  dragStartCorner_ = lastCorner_ = ContentBounds().min;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> pointer = PointerInViewport(event.position);
  if (!dragging_ || !pointer) return;
  // Worked out from the start of the drag, not from the last frame, so that the resistance is
  // applied once and the content returns as the finger does.
  PlaceContent(RubberBand(dragStartCorner_ + Masked(*pointer - dragStartPointer_)));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  // The speed is kept, for `Settle` to glide on with.
  dragging_ = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
  if (!content) return;
  StopMovement();
  // Away from the player shows what lies above, or to the left.
  const Vec2 step = vertical ? Vec2(0, -event.wheel * wheelStep) : Vec2(event.wheel * wheelStep, 0);
  const Vec2 corner = ContentBounds().min + Masked(step);
  // The wheel stops at the ends even when they are elastic.
  PlaceContent(corner + Masked(Overshoot(corner)));
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::CancelGlideOnPress() {
  if (!Input::PointerDown()) return;
  const std::optional<Vec2> pointer = PointerInViewport(Input::PointerPosition());
  // A press alone stops the glide, before it has become a drag.
  if (pointer && node().LocalRect().Contains(*pointer)) StopMovement();
}

void ScrollView::Update() {
  if (!content) return;
  CancelGlideOnPress();
  const float seconds = std::min(Time::RealDelta(), Time::kLongestStep);
  if (seconds <= 0) return;

  if (dragging_) {
    const Vec2 corner = ContentBounds().min;
    const Vec2 speed = (corner - lastCorner_) / seconds;
    // Half new, half old, so one uneven frame does not decide the fling: a steady 1000 reads as
    // 500, 750, 875.
    velocity_ = glm::mix(velocity_, speed, kVelocitySmoothing);
    lastCorner_ = corner;
    return;
  }
  Settle(seconds);
}

// Each axis does one of three things: it springs back, glides or rests. An axis being pulled back
// loses its speed, so that the glide does not work against the spring.
void ScrollView::Settle(float seconds) {
  Vec2 corner = ContentBounds().min;
  const Vec2 offset = Masked(Overshoot(corner));
  for (int axis = 0; axis < 2; ++axis) {
    if (offset[axis] != 0 && ends == Ends::Elastic) {
      // Springs back the more quickly the farther it was pulled.
      const float share = 1 - std::exp(-seconds * 4 / std::max(elasticity, 1e-3f));
      corner[axis] += std::abs(offset[axis]) < 0.5f ? offset[axis] : offset[axis] * share;
      velocity_[axis] = 0;
    } else if (inertia && velocity_[axis] != 0) {
      // The power makes the slowing independent of the frame rate: at 0.135, a speed of 1000 is
      // about 367 after half a second.
      velocity_[axis] *= std::pow(decelerationRate, seconds);
      if (std::abs(velocity_[axis]) < kRestingSpeed) velocity_[axis] = 0;
      corner[axis] += velocity_[axis] * seconds;
    } else {
      velocity_[axis] = 0;
    }
  }
  if (ends == Ends::Clamped) {
    // Checked after the glide's step, so that no frame shows the content past a clamped end; only
    // the axis that hit it stops.
    const Vec2 clamp = Masked(Overshoot(corner));
    for (int axis = 0; axis < 2; ++axis) {
      if (clamp[axis] != 0) velocity_[axis] = 0;
    }
    corner += clamp;
  }
  PlaceContent(corner);
}

}  // namespace tavik
