#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/render/drawable.h"
#include "engine/skeleton/animation_state.h"

namespace tavik {

/// Shows a skeleton on its node and plays its animations in game time. Its slots are drawn in order, as
/// quads of the art's atlases, so that a skeleton whose sprites share an atlas costs one batch.
class SkeletonAnimation : public Drawable {
 public:
  /// `pixelsPerUnit` is as for a sprite renderer: 1 under a canvas.
  explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data, float pixelsPerUnit = 100);

  float pixelsPerUnit;

  /// Under a canvas: drawn in hierarchy order with the canvas's graphics, and not at its own sorting.
  bool inCanvasOrder = false;

  AnimationState state;

  /// Raised with the animation's name each time it ends a round.
  Signal<const std::string&> onComplete;

  /// By name, on track 0, the only one. An unknown name or track is logged and changes nothing. Answers
  /// whether it was played.
  bool SetAnimation(int track, std::string_view name, bool loop);
  bool AddAnimation(int track, std::string_view name, bool loop, float delay = 0);

  const Skeleton& GetSkeleton() const { return skeleton_; }

  /// What the skeleton covers in the node's space, in its current pose.
  Rect LocalBounds() const;

  void Update() override;
  void Paint(Painter& painter) override;
  bool FollowsCanvas() const override { return inCanvasOrder; }

 private:
  struct Quad {
    Texture* texture = nullptr;
    std::array<Vertex, 4> corners;
  };

  const AnimationData* Find(int track, std::string_view name) const;
  std::vector<Quad> Quads() const;

  Skeleton skeleton_;
  Mesh mesh_;
};

}  // namespace tavik
