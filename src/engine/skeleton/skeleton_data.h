#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/math.h"

namespace tavik {

struct Sprite;

/// A place, a turn in degrees and a scale, in the space of what it hangs from.
struct Transform2D {
  Vec2 position{0};
  float rotation = 0;
  Vec2 scale{1};
};

struct BoneData {
  std::string name;
  int parent = -1;  ///< A bone comes after its parent; the first is the root.
  Transform2D setup;
};

/// A sprite that a slot can show, placed on the slot's bone.
struct AttachmentData {
  std::string name;
  const Sprite* sprite = nullptr;
  Transform2D placement;
};

/// Slots are drawn in their order, each showing one of its attachments or none.
struct SlotData {
  std::string name;
  int bone = 0;
  int setupAttachment = -1;
  Color setupColor = kWhite;
  std::vector<AttachmentData> attachments;

  /// The index of an attachment, or -1.
  int FindAttachment(std::string_view attachment) const;
};

enum class KeyCurve { Linear, Stepped };

template <class Value>
struct Keyframe {
  float time = 0;
  Value value{};
  KeyCurve curve = KeyCurve::Linear;  ///< How it goes on to the next key.
};

/// Rotations are added to the bone's setup, translations too, and scales multiply it.
struct BoneTimeline {
  int bone = 0;
  std::vector<Keyframe<float>> rotate;
  std::vector<Keyframe<Vec2>> translate;
  std::vector<Keyframe<Vec2>> scale;
};

/// An attachment key holds the attachment's index, or -1 for none; it always steps.
struct SlotTimeline {
  int slot = 0;
  std::vector<Keyframe<int>> attachment;
  std::vector<Keyframe<Color>> color;
};

struct AnimationData {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
};

/// Bones, slots and named animations, as a file of our own under `skeletons/` describes them:
///
///     {"bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 40, "rotation": 5}],
///      "slots": [{"name": "head", "bone": "head", "attachment": "open", "color": "ffffffff",
///                 "attachments": {"open": {"sprite": "farm/hen_head", "x": 0, "y": 6},
///                             "shut": {"sprite": "farm/hen_head_blink"}}}],
///      "animations": {"walk": {"bones": {"head": {"rotate": [{"time": 0, "angle": 0},
///                                                            {"time": 0.4, "angle": 8, "curve": "stepped"}],
///                                                 "translate": [{"time": 0, "x": 0, "y": 2}],
///                                                 "scale": [{"time": 0, "x": 1, "y": 1}]}},
///                              "slots": {"head": {"attachment": [{"time": 0.2, "name": "shut"},
///                                                                {"time": 0.3, "name": null}],
///                                                 "color": [{"time": 0, "color": "ffffffff"}]}}}}}
///
/// An animation lasts until its last key. Sprite names are those of the art; lengths are canvas units.
struct SkeletonData {
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<AnimationData> animations;

  /// Null when there is none.
  const AnimationData* FindAnimation(std::string_view name) const;
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;

  using SpriteLookup = std::function<const Sprite*(std::string_view name)>;

  /// Throws `AssetError` naming `source` and what is wrong.
  static SkeletonData Parse(const nlohmann::json& file, std::string_view source, const SpriteLookup& sprites);

  /// "skeletons/test_bird", read once and kept; sprites come from the art. Throws `AssetError`.
  static std::shared_ptr<const SkeletonData> Load(std::string_view path);
};

}  // namespace tavik
