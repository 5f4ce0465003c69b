#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton.h"

namespace tavik {

/// One animation playing, or waiting its turn.
struct TrackEntry {
  const AnimationData* animation = nullptr;
  bool loop = false;
  float time = 0;  ///< Since it began.
  /// For a queued one: when, in the time of the entry before it, it begins.
  float delay = 0;

  float Duration() const { return animation->duration; }
  /// Where in the animation it stands: looping, or held on its last key.
  float AnimationTime() const;
  bool IsComplete() const { return !loop && time >= Duration(); }
};

/// Plays animations one after another, and mixes briefly from each to the next. There is one track, 0.
class AnimationState {
 public:
  /// How fast everything plays.
  float timeScale = 1;
  /// How long a change of animation blends the old pose into the new, in seconds.
  float mixDuration = 0.1f;

  /// Plays it now, dropping what was queued.
  void SetAnimation(const AnimationData& animation, bool loop);

  /// Plays it after the last one set or queued: `delay` seconds into that one, or when that one (one round of
  /// it, if it loops) ends, less `-delay`, when `delay` is 0 or below. With nothing playing it plays now.
  void AddAnimation(const AnimationData& animation, bool loop, float delay = 0);

  const TrackEntry* Current() const { return current_ ? &*current_ : nullptr; }
  const std::deque<TrackEntry>& Queue() const { return queue_; }

  /// Moves on by `seconds` of game time. Answers the names of the animations that ended a round meanwhile.
  std::vector<std::string> Update(float seconds);

  /// Where the skeleton stands now.
  Pose CurrentPose(const SkeletonData& data) const;

 private:
  std::optional<TrackEntry> current_;
  std::optional<TrackEntry> previous_;
  std::deque<TrackEntry> queue_;
  float mixed_ = 0;
};

}  // namespace tavik
