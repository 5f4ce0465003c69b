/*
 * Plays one animation with a queue behind it and fades over from the one before. Update advances
 * the times, switches entries when their delay is reached and reports the rounds that ended;
 * CurrentPose only reads the outcome. With mixing on, the outgoing entry moves to previous_ and
 * plays on until the mix is over.
 */
#include "engine/skeleton/animation_state.h"

#include <cmath>

namespace tavik {
namespace {

/// How many rounds of the entry have ended by its time.
int RoundsEnded(const TrackEntry& entry, float time) {
  // An animation without length ends once, as soon as any time has passed.
  if (entry.Duration() <= 0) return time > 0 ? 1 : 0;
  const int rounds = static_cast<int>(std::floor(time / entry.Duration()));
  return entry.loop ? rounds : std::min(rounds, 1);
}

}  // namespace

float TrackEntry::AnimationTime() const {
  if (Duration() <= 0) return 0;
  return loop ? std::fmod(time, Duration()) : std::min(time, Duration());
}

void AnimationState::SetAnimation(const AnimationData& animation, bool loop) {
  queue_.clear();
  // A mix still under way loses its older entry, and the new one begins from the current animation
  // alone.
  if (current_ && mixDuration > 0) {
    previous_ = current_;
    mixed_ = 0;
  }
  current_ = TrackEntry{.animation = &animation, .loop = loop};
}

void AnimationState::AddAnimation(const AnimationData& animation, bool loop, float delay) {
  if (!current_) return SetAnimation(animation, loop);
  const TrackEntry& last = queue_.empty() ? *current_ : queue_.back();
  // The delay counts on the preceding entry's clock, and zero or less counts back from the end of
  // its first round: -0.2 after an entry of 1 s becomes 0.8.
  if (delay <= 0) delay += last.Duration();
  queue_.push_back({.animation = &animation, .loop = loop, .delay = std::max(delay, 0.0f)});
}

std::vector<std::string> AnimationState::Update(float seconds) {
  std::vector<std::string> ended;
  if (!current_) return ended;
  seconds *= timeScale;

  if (previous_) {
    previous_->time += seconds;
    mixed_ += seconds;
    if (mixed_ >= mixDuration) previous_.reset();
  }

  float left = seconds;
  std::optional<float> sinceSwitch;
  while (true) {
    TrackEntry& entry = *current_;
    const float before = entry.time;
    const bool due = !queue_.empty() && before + left >= queue_.front().delay;
    // The entry advances only up to the switch: at 0.9 with a delay of 1, an update of 0.3 uses
    // 0.1 and leaves 0.2 for the next one. If the delay has already passed, the step is 0.
    const float step = due ? std::max(queue_.front().delay - before, 0.0f) : left;
    entry.time += step;
    left -= step;
    // Comparing the counts before and after reports each round, even when several end in one
    // update.
    for (int round = RoundsEnded(entry, before); round < RoundsEnded(entry, entry.time); ++round) {
      ended.push_back(entry.animation->name);
    }
    if (!due) break;

    TrackEntry next = queue_.front();
    queue_.pop_front();
    if (mixDuration > 0) {
      // The entry refers to current_, so it must be saved before that is overwritten.
      previous_ = entry;
      sinceSwitch = left;
    }
    current_ = next;
  }
  // The mix began when the next one did, within this update.
  if (sinceSwitch && previous_) {
    // So far the outgoing entry has only reached the switch; here it and the mix both receive the
    // time since then, 0.2 in the case above.
    mixed_ = *sinceSwitch;
    previous_->time += *sinceSwitch;
  }
  return ended;
}

Pose AnimationState::CurrentPose(const SkeletonData& data) const {
  if (!current_) return Pose::Setup(data);
  Pose pose = Pose::Of(data, *current_->animation, current_->AnimationTime());
  if (!previous_ || mixDuration <= 0) return pose;
  const Pose from = Pose::Of(data, *previous_->animation, previous_->AnimationTime());
  return Pose::Blend(from, pose, std::min(mixed_ / mixDuration, 1.0f));
}

}  // namespace tavik
