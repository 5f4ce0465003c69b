#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace tavik {

/// What a `Tween` handle stands for.
struct TweenState {
  struct Entry {
    float startsAt;
    std::shared_ptr<TweenState> tween;
  };

  Ref<const Object> target;
  std::optional<Ref<const Object>> owner;
  float duration = 0;
  float delay = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  Easing easing = Ease::OutQuad;
  std::function<Tween::Apply()> begin;
  Tween::Apply apply;
  Action onStart;
  Action onUpdate;
  Action onComplete;

  std::vector<Entry> entries;  ///< Of a sequence.
  float lastAppendedAt = 0;

  double elapsed = 0;
  int pass = 0;
  bool held = false;
  bool nested = false;
  bool started = false;
  bool completed = false;
  bool killed = false;

  bool IsAlive() const { return !killed && target && (!owner || *owner); }
  bool IsActive() const { return IsAlive() && !completed; }
  float Length() const { return delay + duration * static_cast<float>(loops); }

  /// Shows the tween as it is `time` seconds after it was played.
  void Seek(double time, bool withCallbacks);

 private:
  void Show(float share, bool withCallbacks);
  void Rewind();
};

/// Keeps the tweens that are under way, and moves them on in the order in which they were made.
class TweenPlayer {
 public:
  using Tweens = std::vector<std::shared_ptr<TweenState>>;

  void Add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }
  void Advance(float seconds);
  void KillAll();

  /// The active tweens of a target, leaving out those inside sequences.
  Tweens Of(const Object& target) const;
  /// Whether no tween is on its way to an end: those held and those that loop for ever do not count.
  bool IsIdle() const;

 private:
  Tweens tweens_;
};

}  // namespace tavik
