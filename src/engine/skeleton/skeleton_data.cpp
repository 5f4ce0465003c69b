/*
 * Reads a skeleton's JSON into bones, slots and animations, and refuses what does not fit
 * together. Parse runs a Reader over the three parts in that order, because slots look up bones by
 * name and animations look up both. Names become indices on the way, so playing needs no search
 * for bones, slots or attachments. Load puts a cache in front of Parse, so those who ask for the
 * same file share one set of data.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/render/sprite.h"

namespace tavik {
namespace {

using nlohmann::json;

// Searches from the front, so the first of several items with one name is found.
template <class List>
int IndexByName(const List& list, std::string_view name) {
  const auto found =
      std::ranges::find(list, name, [](const auto& item) { return std::string_view(item.name); });
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// Reads one file, and says which when something in it is wrong.
class Reader {
 public:
  // Keeps only a view and a reference, so both arguments must outlive the reader.
  Reader(std::string_view source, const SkeletonData::SpriteLookup& sprites)
      : source_(source), sprites_(sprites) {}

  // Being [[noreturn]], it lets the functions below end on a failure without returning a value.
  [[noreturn]] void Fail(std::string_view what) const {
    throw AssetError(fmt::format("skeleton {}: {}", source_, what));
  }

  const json& Member(const json& object, const char* name) const {
    if (!object.is_object() || !object.contains(name)) Fail(fmt::format("'{}' is missing", name));
    return object.at(name);
  }

  // Only a missing member gets the fallback; one that is there but is no number, null included,
  // fails.
  float Number(const json& object, const char* name, float fallback) const {
    if (!object.contains(name)) return fallback;
    if (!object.at(name).is_number()) Fail(fmt::format("'{}' is not a number", name));
    return object.at(name).get<float>();
  }

  std::string Text(const json& object, const char* name) const {
    const json& value = Member(object, name);
    if (!value.is_string()) Fail(fmt::format("'{}' is not text", name));
    return value.get<std::string>();
  }

  Color ColorOf(const json& value) const {
    const std::string hex = value.is_string() ? value.get<std::string>() : "";
    // Anything but a string has become empty text and fails here by its length. As only hex digits
    // get past, std::stoi below cannot throw.
    if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
      Fail(fmt::format("'{}' is not a colour of eight hex digits", value.dump()));
    }
    Color color;
    for (int channel = 0; channel < 4; ++channel) {
      // Two digits for each channel: "ff800040" gives 1, 128/255, 0 and 64/255.
      color[channel] =
          static_cast<float>(std::stoi(hex.substr(static_cast<std::size_t>(channel) * 2, 2), nullptr, 16)) /
          255;
    }
    return color;
  }

  // Whatever the file leaves out takes the value that changes nothing: no move, no turn, scale 1.
  Transform2D TransformOf(const json& object) const {
    return {.position = {Number(object, "x", 0), Number(object, "y", 0)},
            .rotation = Number(object, "rotation", 0),
            .scale = {Number(object, "scaleX", 1), Number(object, "scaleY", 1)}};
  }

  KeyCurve CurveOf(const json& key) const {
    if (!key.contains("curve")) return KeyCurve::Linear;
    const std::string curve = Text(key, "curve");
    if (curve == "linear") return KeyCurve::Linear;
    if (curve == "stepped") return KeyCurve::Stepped;
    Fail(fmt::format("'{}' is no curve", curve));
  }

  template <class Value, class Read>
  std::vector<Keyframe<Value>> Keys(const json& list, Read read) const {
    if (!list.is_array()) Fail("keys come in a list");
    std::vector<Keyframe<Value>> keys;
    for (const json& key : list) {
      keys.push_back({.time = Number(key, "time", 0), .value = read(key), .curve = CurveOf(key)});
      // Sample searches the keys by halves and needs them sorted. Equal times may stand side by
      // side. A key without a time counts as 0, so it fails after any key with a later one.
      if (keys.size() > 1 && keys.back().time < keys[keys.size() - 2].time) Fail("keys go back in time");
    }
    return keys;
  }

  void ReadBones(const json& file, SkeletonData& data) const {
    for (const json& bone : Member(file, "bones")) {
      BoneData read{.name = Text(bone, "name"), .setup = TransformOf(bone)};
      if (bone.contains("parent")) {
        // Only the bones read so far are searched, so a parent further down the file, or the bone
        // itself, is not found. This keeps each parent's index below its child's, which
        // Skeleton::SetPose relies on.
        read.parent = data.FindBone(Text(bone, "parent"));
        if (read.parent < 0) Fail(fmt::format("bone {} comes before its parent", read.name));
      } else if (!data.bones.empty()) {
        Fail(fmt::format("bone {} has no parent, and only the first may be the root", read.name));
      }
      data.bones.push_back(std::move(read));
    }
    if (data.bones.empty()) Fail("there are no bones");
  }

  // Needs the bones already read into `data`.
  void ReadSlots(const json& file, SkeletonData& data) const {
    for (const json& slot : Member(file, "slots")) {
      SlotData read{.name = Text(slot, "name"), .bone = data.FindBone(Text(slot, "bone"))};
      if (read.bone < 0) Fail(fmt::format("slot {} hangs on no bone", read.name));
      if (slot.contains("color")) read.setupColor = ColorOf(slot.at("color"));
      if (slot.contains("attachments")) {
        // The JSON library keeps an object's members sorted by name, so attachments are numbered
        // in that order and not as the file lists them: "shut" written before "open" still gets 1,
        // and "open" 0.
        for (const auto& [name, attachment] : slot.at("attachments").items()) {
          const std::string sprite = Text(attachment, "sprite");
          const Sprite* found = sprites_(sprite);
          if (!found) Fail(fmt::format("there is no sprite {}", sprite));
          // The sprite is pointed to, not copied, so it must outlive the skeleton's data.
          read.attachments.push_back({.name = name, .sprite = found, .placement = TransformOf(attachment)});
        }
      }
      // Without a name, or with null, setupAttachment stays -1 and the slot starts out showing
      // nothing.
      if (slot.contains("attachment") && !slot.at("attachment").is_null()) {
        read.setupAttachment = read.FindAttachment(Text(slot, "attachment"));
        if (read.setupAttachment < 0)
          Fail(fmt::format("slot {} has no attachment {}", read.name, Text(slot, "attachment")));
      }
      data.slots.push_back(std::move(read));
    }
  }

  AnimationData ReadAnimation(const std::string& name, const json& animation,
                              const SkeletonData& data) const {
    AnimationData read{.name = name};
    // The last key is the latest, since Keys refuses lists that go back. Rotations ending at 0.4
    // and attachments at 0.3 make a duration of 0.4; without any keys it stays 0.
    const auto last = [&read](const auto& keys) {
      if (!keys.empty()) read.duration = std::max(read.duration, keys.back().time);
    };
    if (animation.contains("bones")) {
      for (const auto& [boneName, timelines] : animation.at("bones").items()) {
        BoneTimeline timeline{.bone = data.FindBone(boneName)};
        if (timeline.bone < 0) Fail(fmt::format("animation {} moves no bone {}", name, boneName));
        if (timelines.contains("rotate"))
          timeline.rotate =
              Keys<float>(timelines.at("rotate"), [&](const json& key) { return Number(key, "angle", 0); });
        // Makes a key reader whose missing axis takes `fallback`: 0 for a move, 1 for a scale. A
        // scale key with only x at 2 thus reads as (2, 1).
        const auto pair = [&](float fallback) {
          return [this, fallback](const json& key) {
            return Vec2(Number(key, "x", fallback), Number(key, "y", fallback));
          };
        };
        if (timelines.contains("translate"))
          timeline.translate = Keys<Vec2>(timelines.at("translate"), pair(0));
        if (timelines.contains("scale")) timeline.scale = Keys<Vec2>(timelines.at("scale"), pair(1));
        last(timeline.rotate);
        last(timeline.translate);
        last(timeline.scale);
        read.bones.push_back(std::move(timeline));
      }
    }
    if (animation.contains("slots")) {
      for (const auto& [slotName, timelines] : animation.at("slots").items()) {
        SlotTimeline timeline{.slot = data.FindSlot(slotName)};
        if (timeline.slot < 0) Fail(fmt::format("animation {} changes no slot {}", name, slotName));
        const SlotData& slot = data.slots[timeline.slot];
        if (timelines.contains("attachment")) {
          timeline.attachment = Keys<int>(timelines.at("attachment"), [&](const json& key) {
            // A key without a name hides the slot from then on, just as null does.
            if (!key.contains("name") || key.at("name").is_null()) return -1;
            const int index = slot.FindAttachment(Text(key, "name"));
            if (index < 0) Fail(fmt::format("slot {} has no attachment {}", slot.name, Text(key, "name")));
            return index;
          });
          // Replaces whatever curve the file gave, as there is nothing between two indices. An
          // unknown curve name has already failed in Keys.
          for (auto& key : timeline.attachment) key.curve = KeyCurve::Stepped;
        }
        if (timelines.contains("color"))
          timeline.color = Keys<Color>(timelines.at("color"),
                                       [&](const json& key) { return ColorOf(Member(key, "color")); });
        last(timeline.attachment);
        last(timeline.color);
        read.slots.push_back(std::move(timeline));
      }
    }
    return read;
  }

 private:
  std::string_view source_;
  const SkeletonData::SpriteLookup& sprites_;
};

}  // namespace

int SlotData::FindAttachment(std::string_view attachment) const {
  return IndexByName(attachments, attachment);
}

const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
  const int index = IndexByName(animations, name);
  // Points into the vector, so it holds only while this data lives and its animations are not
  // added to or moved.
  return index < 0 ? nullptr : &animations[index];
}

int SkeletonData::FindBone(std::string_view name) const {
  return IndexByName(bones, name);
}

int SkeletonData::FindSlot(std::string_view name) const {
  return IndexByName(slots, name);
}

SkeletonData SkeletonData::Parse(const json& file, std::string_view source, const SpriteLookup& sprites) {
  const Reader reader(source, sprites);
  SkeletonData data;
  try {
    reader.ReadBones(file, data);
    reader.ReadSlots(file, data);
    if (file.contains("animations")) {
      for (const auto& [name, animation] : file.at("animations").items()) {
        data.animations.push_back(reader.ReadAnimation(name, animation, data));
      }
    }
  } catch (const json::exception& error) {
    // Errors of the JSON library itself, such as a member of the wrong kind, come out in the same
    // form as the reader's own, with the source named.
    reader.Fail(error.what());
  }
  return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view path) {
  // Never emptied, so loaded skeletons last for the whole run even when nobody else holds them.
  static std::map<std::filesystem::path, std::shared_ptr<const SkeletonData>> loaded;
  const std::filesystem::path located = Resources::Locate(path);  // The same whatever the letter case.
  if (const auto found = loaded.find(located); found != loaded.end()) return found->second;

  const json file = Resources::LoadJson(path);
  auto data = std::make_shared<const SkeletonData>(
      Parse(file, path, [](std::string_view name) { return Sprites::Find(name); }));
  // Reached only when reading went well; after an error nothing is kept, and the next call tries
  // again.
  loaded.emplace(located, data);
  return data;
}

}  // namespace tavik
