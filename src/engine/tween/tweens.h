#pragma once

// The tweens that are ready made. The first argument is the target, by which they are killed and completed.

#include <cmath>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/tween/path.h"
#include "engine/tween/tween.h"

namespace tavik {

class CanvasGroup;
class Drawable;
class Node;

/// Any number, vector or colour, read with `get` and written with `set`.
template <class Get, class Set, class Value = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenValue(const Object& target, Get get, Set set, std::type_identity_t<Value> end, float duration) {
  return Tween(target, duration, [=]() -> Tween::Apply {
    return [=, start = Value(get())](float share) {
      if constexpr (std::is_integral_v<Value>) {
        set(static_cast<Value>(std::round(std::lerp(1.0L * start, 1.0L * end, 1.0L * share))));
      } else {
        set(share == 1 ? end : start + (end - start) * share);
      }
    };
  });
}

/// A field of the target.
template <class Value>
Tween TweenField(const Object& target, Value& field, std::type_identity_t<Value> end, float duration) {
  const auto get = [&field] { return field; };
  const auto set = [&field](Value value) { field = value; };
  return TweenValue(target, get, set, end, duration);
}

Tween TweenMove(Node& node, Vec3 end, float duration);
Tween TweenLocalMove(Node& node, Vec3 end, float duration);
Tween TweenLocalMoveX(Node& node, float end, float duration);
Tween TweenLocalMoveY(Node& node, float end, float duration);
Tween TweenAnchoredPosition(Node& node, Vec2 end, float duration);

Tween TweenScale(Node& node, Vec3 end, float duration);
Tween TweenScale(Node& node, float end, float duration);

/// To local angles, the shortest way.
Tween TweenRotate(Node& node, Vec3 endAngles, float duration);

/// By angles about the node's own axes, which may be whole turns. Several can run at once.
Tween TweenTurn(Node& node, Vec3 degrees, float duration);

/// From where the node is, through world points or through points in its parent's space.
Tween TweenPath(Node& node, std::vector<Vec3> points, float duration, PathType type = PathType::Linear);
Tween TweenLocalPath(Node& node, std::vector<Vec3> points, float duration, PathType type = PathType::Linear);

/// To a world point in arcs that rise `height` above the straight way.
Tween TweenJump(Node& node, Vec3 end, float height, int jumps, float duration);

/// Swings out by `punch` and dies away, `vibrato` swings a second; `elasticity` is the share that it swings
/// back.
Tween TweenPunchPosition(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween TweenPunchScale(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

Tween TweenColor(Drawable& drawable, Color end, float duration);
Tween TweenFade(Drawable& drawable, float alpha, float duration);
Tween TweenFade(CanvasGroup& group, float alpha, float duration);

}  // namespace tavik
