#pragma once

// The two small moves that every widget of the play display makes.

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tavik::DisplayTweens {

inline constexpr float kPunchShare = 0.1f;
inline constexpr float kPunchTime = 0.5f;
inline constexpr int kPunchVibrato = 10;
inline constexpr float kPopScale = 3;
inline constexpr float kPopTime = 0.3f;

/// A scale punch of a tenth of the node's unit scale.
inline Tween Punch(Node& node) {
  return TweenPunchScale(node, Vec3(kPunchShare), kPunchTime, kPunchVibrato, 1);
}

/// Drops in from three times its size to `scale`, then punches.
inline Sequence Pop(Node& node, float scale = 1, Easing ease = Ease::InQuad) {
  node.SetLocalScale(kPopScale);
  return Sequence(node).Append(TweenScale(node, scale, kPopTime).Ease(std::move(ease))).Append(Punch(node));
}

}  // namespace tavik::DisplayTweens
