#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace tavik {

/// Where every bone and slot of a skeleton stands at one moment, before the bones are chained.
struct Pose {
  struct Slot {
    int attachment = -1;
    Color color = kWhite;
  };

  std::vector<Transform2D> bones;
  std::vector<Slot> slots;

  static Pose Setup(const SkeletonData& data);

  /// The animation at a time within it, laid over the setup pose.
  static Pose Of(const SkeletonData& data, const AnimationData& animation, float time);

  /// Part of the way from one pose to another. The attachments are those of `to`.
  static Pose Blend(const Pose& from, const Pose& to, float share);
};

/// One skeleton's bones in a pose, chained into the skeleton's own space.
class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& Data() const { return *data_; }
  const Pose& CurrentPose() const { return pose_; }

  void SetPose(Pose pose);

  /// Maps the bone's space into the skeleton's.
  const glm::mat3& BoneToSkeleton(int bone) const { return world_.at(bone); }
  Vec2 BonePosition(std::string_view bone) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  Pose pose_;
  std::vector<glm::mat3> world_;
};

/// The affine map of a place, a turn and a scale: scale first, then turn, then move.
glm::mat3 AffineOf(const Transform2D& transform);

}  // namespace tavik
