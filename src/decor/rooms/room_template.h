#pragma once

#include <optional>

#include "engine/assets/asset_bundle.h"
#include "engine/scene/node.h"

namespace tavik {

/// The values that fit the home's cameras to a room; a room may bring its own.
struct RoomFitScreen {
  Vec2 minCameraRatio{4, 3};
  float maxCameraOrthoSize = 35;
  Vec2 maxCameraRatio{21, 9};
  float minCameraOrthoSize = 25;
};

/// What a room bundle's description says beyond its items.
struct RoomLayout {
  std::optional<RoomFitScreen> fit;
};

/// The name under which the sprites know a thumbnail of the bundle: its description may keep them in a
/// folder of their own beside the room's, "thumbnails": "living_thumbs".
std::string ThumbnailPath(const AssetBundle& bundle, const std::string& name);

/// Makes the room's object "room" under `parent`, with its backdrop and its child "items": one
/// `DesignItemView` each, with its parts "sub0"... and its lock icon "icon". Null, with the fault logged,
/// when the description is not a room.
Node* InstantiateRoom(const AssetBundle& bundle, Node& parent, RoomLayout* layout = nullptr);

}  // namespace tavik
