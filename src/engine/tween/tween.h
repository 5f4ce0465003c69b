#pragma once

#include <functional>
#include <memory>

#include "engine/base/object.h"
#include "engine/tween/ease.h"

namespace tavik {

struct TweenState;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle to a change over time. The change plays by itself, out-quad unless told otherwise, takes its
/// start value when its delay is over, and ends with its target. An empty or finished handle ignores every
/// call.
///
///     TweenScale(card, 1, 0.25f).Ease(Ease::OutBack).Delay(0.1f).OnComplete([this] { Land(); });
class Tween {
 public:
  /// Shows the change at a share of its way, which an ease may take beyond 0 to 1.
  using Apply = std::function<void(float)>;

  Tween() = default;

  /// `begin` runs when the tween starts, and returns what to do at each step.
  Tween(const Object& target, float duration, std::function<Apply()> begin);

  Tween Ease(Easing easing) const;
  Tween Delay(float seconds) const;

  /// `count` passes in all, or `kForever`. There and back is two.
  Tween Loops(int count, Loop loop = Loop::Restart) const;

  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  /// Also ends with `owner`: for callbacks into something that may go before the target does.
  Tween OwnedBy(const Object* owner) const;

  /// Waits for `Play`.
  Tween Hold() const;
  Tween Play() const;

  bool IsActive() const;

  /// Stops where it is, without callbacks.
  void Kill() const;

  /// Jumps to the end. An endless tween has none, and goes on.
  void Complete(bool withCallbacks = true) const;

 protected:
  friend class Sequence;

  std::weak_ptr<TweenState> state_;
};

/// Tweens, pauses and calls on one time line. Its ease is linear, and it is killed and completed as a whole.
class Sequence : public Tween {
 public:
  explicit Sequence(const Object& target);

  /// After everything so far.
  Sequence Append(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action action) const;

  /// Together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float time, const Tween& tween) const;
};

void KillTweens(const Object& target);
void CompleteTweens(const Object& target, bool withCallbacks = true);
bool IsTweening(const Object& target);
void KillAllTweens();

}  // namespace tavik
