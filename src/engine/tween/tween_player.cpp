/*
 * Moves tweens by seeking them to a time, from which the pass and the share are worked out afresh.
 * The player advances the clock of each running tween outside a sequence, and a sequence seeks its
 * entries to its own time less their start. Ended and nested tweens leave the list after the loop.
 */
#include "engine/tween/tween_player.h"

#include <algorithm>
#include <utility>

namespace tavik {
namespace {

constexpr double kRoundingSlack = 1e-5;

}  // namespace

// Any callback may kill or complete this very tween, so each step asks again.
void TweenState::Seek(double time, bool withCallbacks) {
  const double played = time - delay + kRoundingSlack;
  if (played < 0 || !IsAlive()) return;

  const bool atEnd = loops != kForever && played >= duration * static_cast<double>(loops);
  if (completed && atEnd) return;
  // A yoyo sequence can seek a finished entry back to before its end, so it must be able to
  // complete again.
  completed = false;

  const auto call = [&](const Action& action) {
    if (withCallbacks && action && IsAlive()) action();
  };

  if (!std::exchange(started, true)) {
    call(onStart);
    if (!IsActive()) return;
    // Emptied as it runs, so after a rewind the first start value is kept.
    if (begin) apply = std::exchange(begin, {})();
  }

  const double passes = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
  // With duration 2, 3 loops and no delay, time 5 is pass 2 at share 0.5; time 6 stays in pass 2
  // at share 1.
  const int currentPass = atEnd ? loops - 1 : static_cast<int>(passes);
  if (std::exchange(pass, currentPass) != currentPass && loop == Loop::Restart && !entries.empty()) {
    // Lets entries reach their end before the rewind, even if a long frame skipped it.
    Show(1, withCallbacks);
    for (const Entry& entry : entries) entry.tween->Rewind();
  }

  const float share = atEnd ? 1 : static_cast<float>(passes - currentPass);
  Show(loop == Loop::Yoyo && currentPass % 2 == 1 ? 1 - share : share, withCallbacks);
  call(onUpdate);

  if (atEnd && !std::exchange(completed, true)) call(onComplete);
}

void TweenState::Show(float share, bool withCallbacks) {
  const float eased = easing(share);
  if (apply) apply(eased);

  // Counts by index, because a callback may insert entries and so invalidate iterators.
  for (std::size_t i = 0; i < entries.size() && IsAlive(); ++i) {
    entries[i].tween->Seek(eased * duration - entries[i].startsAt, withCallbacks);
  }
}

void TweenState::Rewind() {
  started = completed = false;
  pass = 0;
  for (const Entry& entry : entries) entry.tween->Rewind();
}

void TweenPlayer::Advance(float seconds) {
  // Tweens that callbacks add are first moved in the next frame.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Refers to the state itself, so it outlasts a growth of the list during a callback.
    TweenState& tween = *tweens_[i];
    if (tween.held || tween.nested || !tween.IsActive()) continue;
    if (tween.loops == kForever && !tween.target->IsAwake()) continue;

    tween.elapsed += seconds;
    tween.Seek(tween.elapsed, true);
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->nested || !tween->IsActive(); });
}

void TweenPlayer::KillAll() {
  for (const auto& tween : tweens_) tween->killed = true;
}

TweenPlayer::Tweens TweenPlayer::Of(const Object& target) const {
  Tweens found;
  for (const auto& tween : tweens_) {
    if (tween->target.Get() == &target && !tween->nested && tween->IsActive()) found.push_back(tween);
  }
  return found;
}

bool TweenPlayer::IsIdle() const {
  return std::ranges::none_of(tweens_, [](const auto& tween) {
    return tween->IsActive() && !tween->held && !tween->nested && tween->loops != kForever;
  });
}

}  // namespace tavik
