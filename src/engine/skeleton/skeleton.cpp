/*
 * Turns animation data into poses and poses into bone matrices. Pose::Of starts from the setup
 * pose and lays the sampled timelines over it, and Pose::Blend mixes two such poses.
 * Skeleton::SetPose then chains the result into world_, which BonePosition and BoneToSkeleton
 * read, so both answer for the last pose set. Bones and slots are matched by index throughout, so
 * a pose has to come from the same data as the skeleton that takes it.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tavik {
namespace {

template <class Value>
Value Mix(const Value& from, const Value& to, float share) {
  return from + (to - from) * share;
}

/// The shorter way round.
float MixAngle(float from, float to, float share) {
  // From 350 to 10 the difference is -340, which the remainder turns into 20, so halfway is 360.
  // The result is not wrapped back into one turn.
  const float turn = std::remainder(to - from, 360.0f);
  return from + turn * share;
}

/// The value of a timeline at a time; `fallback` when it has no keys, and also before the first when
/// `holdFirst` is false.
template <class Value, class Between>
Value Sample(const std::vector<Keyframe<Value>>& keys, float time, Value fallback, Between between,
             bool holdFirst = true) {
  if (keys.empty()) return fallback;
  if (time < keys.front().time) return holdFirst ? keys.front().value : fallback;
  // The first key strictly later than the time, so a key counts from its very moment, and of
  // several keys at one time the last wins. The check above ensures that a key stands before it.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Value>::time);
  if (next == keys.end()) return keys.back().value;
  const Keyframe<Value>& key = *(next - 1);
  if (key.curve == KeyCurve::Stepped || next->time <= key.time) return key.value;
  // With keys 0 at 0 s and 8 at 0.4 s, a time of 0.1 gives the share 0.25 and the value 2.
  return between(key.value, next->value, (time - key.time) / (next->time - key.time));
}

}  // namespace

glm::mat3 AffineOf(const Transform2D& transform) {
  const float radians = glm::radians(transform.rotation);
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  // GLM takes columns: where the x axis goes, where the y axis goes, then the move.
  return glm::mat3(Vec3(cosine * transform.scale.x, sine * transform.scale.x, 0),
                   Vec3(-sine * transform.scale.y, cosine * transform.scale.y, 0),
                   Vec3(transform.position, 1));
}

Pose Pose::Setup(const SkeletonData& data) {
  Pose pose;
  for (const BoneData& bone : data.bones) pose.bones.push_back(bone.setup);
  for (const SlotData& slot : data.slots) pose.slots.push_back({slot.setupAttachment, slot.setupColor});
  return pose;
}

Pose Pose::Of(const SkeletonData& data, const AnimationData& animation, float time) {
  Pose pose = Setup(data);
  const auto mix = [](const auto& from, const auto& to, float share) { return Mix(from, to, share); };

  for (const BoneTimeline& timeline : animation.bones) {
    const Transform2D& setup = data.bones[timeline.bone].setup;
    Transform2D& bone = pose.bones[timeline.bone];
    // The fallbacks 0, 0 and 1 change nothing, so a bone without keys of some kind keeps its setup
    // there.
    bone.rotation = setup.rotation + Sample(timeline.rotate, time, 0.0f, MixAngle);
    bone.position = setup.position + Sample(timeline.translate, time, Vec2(0), mix);
    bone.scale = setup.scale * Sample(timeline.scale, time, Vec2(1), mix);
  }
  for (const SlotTimeline& timeline : animation.slots) {
    Slot& slot = pose.slots[timeline.slot];
    // Before its first key a slot shows what it shows in the setup pose.
    const auto step = [](int from, int, float) { return from; };
    slot.attachment = Sample(timeline.attachment, time, slot.attachment, step, false);
    slot.color = Sample(timeline.color, time, slot.color, mix);
  }
  return pose;
}

Pose Pose::Blend(const Pose& from, const Pose& to, float share) {
  Pose pose = to;
  // Sizes are those of `to`; `from` must have at least as many bones and slots.
  for (std::size_t i = 0; i < pose.bones.size(); ++i) {
    pose.bones[i].position = Mix(from.bones[i].position, to.bones[i].position, share);
    pose.bones[i].rotation = MixAngle(from.bones[i].rotation, to.bones[i].rotation, share);
    pose.bones[i].scale = Mix(from.bones[i].scale, to.bones[i].scale, share);
  }
  for (std::size_t i = 0; i < pose.slots.size(); ++i) {
    pose.slots[i].color = Mix(from.slots[i].color, to.slots[i].color, share);
  }
  return pose;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  if (!data_) throw std::invalid_argument("a skeleton needs its data");
  SetPose(Pose::Setup(*data_));
}

void Skeleton::SetPose(Pose pose) {
  pose_ = std::move(pose);
  world_.resize(pose_.bones.size());
  for (std::size_t i = 0; i < pose_.bones.size(); ++i) {
    const int parent = data_->bones[i].parent;
    const glm::mat3 local = AffineOf(pose_.bones[i]);
    // Parents come before their children in the data, so the parent's matrix already belongs to
    // this pose.
    world_[i] = parent < 0 ? local : world_[parent] * local;
  }
}

Vec2 Skeleton::BonePosition(std::string_view bone) const {
  const int index = data_->FindBone(bone);
  return index < 0 ? Vec2(0) : Vec2(world_[index][2]);
}

}  // namespace tavik
