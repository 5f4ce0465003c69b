/*
 * Builds the ready-made tweens in two stages: an outer function reads the start value when the
 * tween starts, and the inner one that it returns writes the value for each share. Nodes and
 * fields are captured by reference, which relies on Seek doing nothing once the target has gone.
 * Most differences lie in how a share becomes a value, and an ease may take that share beyond 0 to
 * 1.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <numbers>

#include "engine/render/drawable.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"

namespace tavik {
namespace {

// A getter and its setter as member pointers, so that one helper can serve several properties of
// the same type.
template <class Value>
struct Property {
  Value (Node::*get)() const;
  void (Node::*set)(Value);
};

constexpr Property<Vec3> kPosition{&Node::Position, &Node::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property<Vec3> kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Property<Vec2> kAnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};

template <class Value>
Tween Change(Node& node, Property<Value> property, Value end, float duration) {
  const auto get = [&node, property] { return (node.*property.get)(); };
  const auto set = [&node, property](Value value) { (node.*property.set)(value); };
  return TweenValue(node, get, set, end, duration);
}

Tween MoveAlongAxis(Node& node, int axis, float end, float duration) {
  const auto get = [&node, axis] { return node.LocalPosition()[axis]; };
  const auto set = [&node, axis](float value) {
    // Reads the position afresh at each step and changes one axis, so tweens of X and Y can run
    // together on a node.
    Vec3 position = node.LocalPosition();
    position[axis] = value;
    node.SetLocalPosition(position);
  };
  return TweenValue(node, get, set, end, duration);
}

Tween Follow(Node& node, Property<Vec3> property, std::vector<Vec3> points, float duration, PathType type) {
  return Tween(node, duration, [=, &node]() mutable -> Tween::Apply {
    // Runs when the delay is over, so the path leaves from where the node is by then. If that is
    // also the first point given, Path drops the repeat.
    points.insert(points.begin(), (node.*property.get)());
    return
        [&node, property, path = Path(points, type)](float share) { (node.*property.set)(path.At(share)); };
  });
}

Tween Punch(Node& node, Property<Vec3> property, Vec3 punch, float duration, int vibrato, float elasticity) {
  // A swing is half a sine wave, and at least two make one way out and one back. A vibrato of 10
  // over 0.25 seconds gives 2.5, cut to 2.
  const float swings = std::max(2.0f, std::floor(static_cast<float>(vibrato) * duration));
  const auto begin = [=, &node]() -> Tween::Apply {
    return [=, &node, rest = (node.*property.get)()](float share) {
      // With 2 swings, share 0.25 gives 0.75 of the punch and share 0.75 gives -0.25, which
      // elasticity then scales. The last factor is 0 at share 1, so the node ends at rest.
      const float swing = std::sin(share * swings * std::numbers::pi_v<float>) * (1 - share);
      (node.*property.set)(rest + punch * (swing < 0 ? swing * elasticity : swing));
    };
  };
  // The formula has its own fading, and the default out-quad would crowd the swings into the
  // beginning.
  return Tween(node, duration, begin).Ease(Ease::Linear);
}

}  // namespace

Tween TweenMove(Node& node, Vec3 end, float duration) {
  return Change(node, kPosition, end, duration);
}

Tween TweenLocalMove(Node& node, Vec3 end, float duration) {
  return Change(node, kLocalPosition, end, duration);
}

Tween TweenLocalMoveX(Node& node, float end, float duration) {
  return MoveAlongAxis(node, 0, end, duration);
}

Tween TweenLocalMoveY(Node& node, float end, float duration) {
  return MoveAlongAxis(node, 1, end, duration);
}

Tween TweenAnchoredPosition(Node& node, Vec2 end, float duration) {
  return Change(node, kAnchoredPosition, end, duration);
}

Tween TweenScale(Node& node, Vec3 end, float duration) {
  return Change(node, kScale, end, duration);
}

Tween TweenScale(Node& node, float end, float duration) {
  return TweenScale(node, Vec3(end), duration);
}

Tween TweenRotate(Node& node, Vec3 endAngles, float duration) {
  return Tween(node, duration, [&node, endAngles]() -> Tween::Apply {
    return [&node, endAngles, start = node.LocalRotation()](float share) {
      // Sets the end angles as they were given, since a quaternion does not tell apart different
      // angles for the same rotation.
      if (share == 1) {
        node.SetLocalAngles(endAngles);
      } else {
        node.SetLocalRotation(glm::slerp(start, RotationOf(endAngles), share));
      }
    };
  });
}

// Each step adds only what is new since the step before, which leaves room for other turns.
Tween TweenTurn(Node& node, Vec3 degrees, float duration) {
  return Tween(node, duration, [&node, degrees]() -> Tween::Apply {
    return [&node, degrees, turned = RotationOf(Vec3(0))](float share) mutable {
      // Scales the angles instead of mixing rotations, so whole turns are not lost: 720 degrees at
      // share 0.25 is half a turn.
      const Quat total = RotationOf(degrees * share);
      node.SetLocalRotation(node.LocalRotation() * glm::inverse(turned) * total);
      turned = total;
    };
  });
}

Tween TweenPath(Node& node, std::vector<Vec3> points, float duration, PathType type) {
  return Follow(node, kPosition, std::move(points), duration, type);
}

Tween TweenLocalPath(Node& node, std::vector<Vec3> points, float duration, PathType type) {
  return Follow(node, kLocalPosition, std::move(points), duration, type);
}

Tween TweenJump(Node& node, Vec3 end, float height, int jumps, float duration) {
  return Tween(node, duration, [=, &node]() -> Tween::Apply {
    return [=, &node, start = node.Position()](float share) {
      // The share within the current jump. With 2 jumps, share 0.25 gives arc 0.5 and the full
      // height, while share 1 gives arc 0 and lands on the end.
      const float arc = glm::fract(share * static_cast<float>(jumps));
      node.SetPosition(glm::mix(start, end, share) + Vec3(0, height * 4 * arc * (1 - arc), 0));
    };
  });
}

Tween TweenPunchPosition(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(node, kLocalPosition, punch, duration, vibrato, elasticity);
}

Tween TweenPunchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(node, kScale, punch, duration, vibrato, elasticity);
}

// The target is the drawable and not its node, so KillTweens and CompleteTweens must be given the
// drawable to find this tween.
Tween TweenColor(Drawable& drawable, Color end, float duration) {
  return TweenField(drawable, drawable.color, end, duration);
}

Tween TweenFade(Drawable& drawable, float alpha, float duration) {
  // Writes the alpha alone, so other code can change the rest of the colour meanwhile.
  return TweenField(drawable, drawable.color.a, alpha, duration);
}

Tween TweenFade(CanvasGroup& group, float alpha, float duration) {
  return TweenField(group, group.alpha, alpha, duration);
}

}  // namespace tavik
