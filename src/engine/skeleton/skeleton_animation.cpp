/*
 * Connects an AnimationState to a Skeleton and draws the outcome. Update advances the state by the
 * frame's time, hands its pose to the skeleton and then tells listeners which animations ended a
 * round. Quads turns the posed slots into textured corners, which LocalBounds measures and Paint
 * gathers into meshes. Both therefore show the pose of the last Update, not changes made to the
 * state since.
 */
#include "engine/skeleton/skeleton_animation.h"

#include <spdlog/spdlog.h>

#include "engine/assets/asset_misses.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"

namespace tavik {
namespace {

/// The corners of a sprite around its pivot, in its own units: top left, top right, bottom right, bottom
/// left, as a quad's corners run.
std::array<Vec2, 4> CornersOf(const Sprite& sprite) {
  // The pivot is a share of the size: a 100 by 50 sprite with pivot (0.5, 0) runs from (-50, 0) to
  // (50, 50).
  const Rect rect{-sprite.size * sprite.pivot, sprite.size * (1.0f - sprite.pivot)};
  return {Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y), rect.min};
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data, float pixelsPerUnit)
    : pixelsPerUnit(pixelsPerUnit), skeleton_(std::move(data)) {}

// The pointer leads into the data that skeleton_ shares, and is null after either error.
const AnimationData* SkeletonAnimation::Find(int track, std::string_view name) const {
  if (track != 0) {
    spdlog::error("A skeleton has only track 0, not {}", track);
    return nullptr;
  }
  const AnimationData* animation = skeleton_.Data().FindAnimation(name);
  if (!animation) {
    spdlog::error("The skeleton has no animation {}", name);
    AssetMisses::Note("animation", name);
  }
  return animation;
}

bool SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
  const AnimationData* animation = Find(track, name);
  if (animation) state.SetAnimation(*animation, loop);
  return animation != nullptr;
}

bool SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  const AnimationData* animation = Find(track, name);
  if (animation) state.AddAnimation(*animation, loop, delay);
  return animation != nullptr;
}

void SkeletonAnimation::Update() {
  const std::vector<std::string> ended = state.Update(Time::Delta());
  skeleton_.SetPose(state.CurrentPose(skeleton_.Data()));
  // Raised after the pose is set, so a listener sees the new pose; an animation it starts here
  // shows from the next Update. The names are a list of their own, which such a change does not
  // disturb.
  for (const std::string& name : ended) onComplete.Emit(name);
}

/// One quad for each slot that shows something, in drawing order, with the page that it is drawn from.
std::vector<SkeletonAnimation::Quad> SkeletonAnimation::Quads() const {
  std::vector<Quad> quads;
  const SkeletonData& data = skeleton_.Data();
  const Pose& pose = skeleton_.CurrentPose();
  const float unit = 1 / pixelsPerUnit;
  // In the same order as CornersOf, with v being 1 at the top.
  constexpr Vec2 kUvCorners[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

  for (std::size_t i = 0; i < data.slots.size(); ++i) {
    const Pose::Slot& slot = pose.slots[i];
    // A fully transparent slot is left out too, and so does not count in LocalBounds.
    if (slot.attachment < 0 || slot.color.a <= 0) continue;
    const AttachmentData& attachment = data.slots[i].attachments[slot.attachment];
    const Sprite& sprite = *attachment.sprite;
    // The attachment is placed on its bone first, and then goes with the bone into the skeleton's
    // space.
    const glm::mat3 toSkeleton =
        skeleton_.BoneToSkeleton(data.slots[i].bone) * AffineOf(attachment.placement);

    Quad& quad = quads.emplace_back(Quad{.texture = sprite.texture});
    const std::array<Vec2, 4> corners = CornersOf(sprite);
    for (int corner = 0; corner < 4; ++corner) {
      const Vec2 at = Vec2(toSkeleton * Vec3(corners[corner], 1)) * unit;
      quad.corners[corner] = {Vec3(at, 0), sprite.uv.At(kUvCorners[corner]), slot.color};
    }
  }
  return quads;
}

Rect SkeletonAnimation::LocalBounds() const {
  const std::vector<Quad> quads = Quads();
  if (quads.empty()) return {};
  // Starts from a real corner, since an empty rectangle would draw the origin into the bounds.
  Rect bounds{Vec2(quads[0].corners[0].position), Vec2(quads[0].corners[0].position)};
  for (const Quad& quad : quads) {
    for (const Vertex& vertex : quad.corners) {
      bounds = {glm::min(bounds.min, Vec2(vertex.position)), glm::max(bounds.max, Vec2(vertex.position))};
    }
  }
  return bounds;
}

// Slots of one atlas page go in one call; a change of page starts the next.
void SkeletonAnimation::Paint(Painter& painter) {
  Texture* texture = nullptr;
  mesh_.Clear();
  for (const Quad& quad : Quads()) {
    // Drawn before `texture` changes, as the gathered quads belong to the old page. Pages A, A, B,
    // A make three calls, because slots must keep their order.
    if (quad.texture != texture && !mesh_.vertices.empty()) {
      painter.Draw(mesh_, texture);
      mesh_.Clear();
    }
    texture = quad.texture;
    const int first = static_cast<int>(mesh_.vertices.size());
    mesh_.vertices.insert(mesh_.vertices.end(), quad.corners.begin(), quad.corners.end());
    // Two triangles that share the diagonal from top left to bottom right.
    mesh_.AddTriangle(first, first + 1, first + 2);
    mesh_.AddTriangle(first + 2, first + 3, first);
  }
  // The last run has no change of page after it to send it off.
  if (!mesh_.vertices.empty()) painter.Draw(mesh_, texture);
}

}  // namespace tavik
