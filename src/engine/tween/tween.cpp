/*
 * Makes and changes tweens through handles that hold a weak pointer to a shared state. The world's
 * player gets that state on construction, and a setter on a handle whose state has gone does
 * nothing. A sequence is a tween whose state lists other tweens with their start times, and its
 * duration grows as they are added.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"

namespace tavik {
namespace {

// Seeks a second past the length, so that rounding cannot leave the tween short of its end. A held
// tween is finished too, since Seek does not look at that flag.
void Finish(TweenState& tween, bool withCallbacks) {
  if (tween.IsActive() && tween.loops != kForever) tween.Seek(tween.Length() + 1.0, withCallbacks);
}

}  // namespace

Tween::Tween(const Object& target, float duration, std::function<Apply()> begin) {
  auto state = std::make_shared<TweenState>();
  state->target = target;
  state->duration = std::max(duration, 0.0f);
  state->begin = std::move(begin);
  state_ = state;
  World::Get().tweens().Add(std::move(state));
}

Tween Tween::Ease(Easing easing) const {
  if (const auto state = state_.lock()) state->easing = std::move(easing);
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (const auto state = state_.lock()) state->delay = seconds;
  return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
  if (const auto state = state_.lock()) {
    state->loops = count;
    state->loop = loop;
  }
  return *this;
}

Tween Tween::OnStart(Action action) const {
  if (const auto state = state_.lock()) state->onStart = std::move(action);
  return *this;
}

Tween Tween::OnUpdate(Action action) const {
  if (const auto state = state_.lock()) state->onUpdate = std::move(action);
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (const auto state = state_.lock()) state->onComplete = std::move(action);
  return *this;
}

Tween Tween::OwnedBy(const Object* owner) const {
  if (const auto state = state_.lock()) state->owner = Ref<const Object>(owner);
  return *this;
}

Tween Tween::Hold() const {
  if (const auto state = state_.lock()) state->held = true;
  return *this;
}

Tween Tween::Play() const {
  if (const auto state = state_.lock()) state->held = false;
  return *this;
}

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && state->IsActive();
}

void Tween::Kill() const {
  // Only a mark: the player drops the state later, so a callback may kill tweens while the player
  // is going through its list.
  if (const auto state = state_.lock()) state->killed = true;
}

void Tween::Complete(bool withCallbacks) const {
  if (const auto state = state_.lock()) Finish(*state, withCallbacks);
}

Sequence::Sequence(const Object& target) : Tween(target, 0, nullptr) {
  // The eased share sets the clock of the entries, so a curved ease would bend the timing of them
  // all.
  Ease(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
  // Moves the joining point to the current end. Appending 0.5 and 0.3 seconds and then joining 0.6
  // starts them at 0, 0.5 and 0.5, for a duration of 1.1.
  if (const auto state = state_.lock()) state->lastAppendedAt = state->duration;
  return Join(tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto state = state_.lock()) {
    state->lastAppendedAt = state->duration;
    state->duration += seconds;
  }
  return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
  const auto state = state_.lock();
  if (!state || !state->target) return *this;
  return Append(Tween(*state->target, 0, nullptr).OnComplete(std::move(action)));
}

Sequence Sequence::Join(const Tween& tween) const {
  const auto state = state_.lock();
  return state ? Insert(state->lastAppendedAt, tween) : *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
  const auto state = state_.lock();
  const auto added = tween.state_.lock();
  if (!state || !added) return *this;
  if (added->loops == kForever) throw std::logic_error("an endless tween cannot be part of a sequence");

  // The player skips nested tweens and drops them from its list; from here on the entry keeps this
  // one alive.
  added->nested = true;
  // Entries with equal times stay in the order in which they were added.
  const auto place = std::ranges::upper_bound(state->entries, time, {}, &TweenState::Entry::startsAt);
  state->entries.insert(place, {time, added});
  // The length is read once, so delay and loops must be set before a tween is added.
  state->duration = std::max(state->duration, time + added->Length());
  return *this;
}

void KillTweens(const Object& target) {
  for (const auto& tween : World::Get().tweens().Of(target)) tween->killed = true;
}

void CompleteTweens(const Object& target, bool withCallbacks) {
  for (const auto& tween : World::Get().tweens().Of(target)) Finish(*tween, withCallbacks);
}

bool IsTweening(const Object& target) {
  return !World::Get().tweens().Of(target).empty();
}

void KillAllTweens() {
  World::Get().tweens().KillAll();
}

}  // namespace tavik
