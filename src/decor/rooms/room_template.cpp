/*
 * Builds a room's node tree from the JSON description in its asset bundle. InstantiateRoom makes
 * an inactive root and hands it to Build, which adds the backdrop, then the items, then the links
 * between them, and last the camera fit. Positions in the description are canvas units counted
 * from the top-left corner with y down. Missing keys and unknown pictures throw, and
 * InstantiateRoom alone catches, so a damaged bundle ends as one logged error and a null result.
 */
#include "decor/rooms/room_template.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "core/ui/layers.h"
#include "decor/items/design_item_view.h"
#include "decor/rooms/room_data.h"
#include "engine/input/collider.h"

namespace tavik {
namespace {

using Json = nlohmann::json;

// A room is drawn on the home's canvas of 720 x 1280 units, which the home camera shows as 70 units high.
constexpr Vec2 kDrawingSize{720, 1280};
// 1280 / 70 is about 18.29 canvas units to one world unit. Positions and sprite renderers share
// it, so offsets and picture sizes stay in step.
constexpr float kUnitsPerWorldUnit = kDrawingSize.y / 70;
// The lock icon: a lotus on a white disc, since flowers buy the item.
constexpr float kIconSize = 84;
constexpr const char* kIconSprite = "ui/white_circle";
constexpr const char* kIconMark = "ui/flower";
constexpr float kIconMarkShare = 0.72f;

// Moves the origin to the canvas's centre and flips y: (360, 640) gives (0, 0), and (0, 0) gives
// about (-19.69, 35).
Vec3 FromDrawing(Vec2 point) {
  return {(point.x - kDrawingSize.x / 2) / kUnitsPerWorldUnit,
          (kDrawingSize.y / 2 - point.y) / kUnitsPerWorldUnit, 0};
}

Vec2 PointOf(const Json& json) {
  return {json.at(0).get<float>(), json.at(1).get<float>()};
}

// A number is taken as the enum's own value; a name must match the table exactly, case included,
// or it throws.
CurrencyType CurrencyOf(const Json& json) {
  if (json.is_number()) return static_cast<CurrencyType>(json.get<int>());
  const std::string name = json.get<std::string>();
  for (auto [text, type] : {std::pair{"None", CurrencyType::None},
                            {"Coin", CurrencyType::Coin},
                            {"Flower", CurrencyType::Flower},
                            {"Star", CurrencyType::Star},
                            {"Ads", CurrencyType::Ads}}) {
    if (name == text) return type;
  }
  throw std::invalid_argument("no price kind " + name);
}

// Both keys are optional: an empty object is a price of 0 coins.
Currency PriceOf(const Json& json) {
  return {CurrencyOf(json.value("type", Json("Coin"))), json.value("value", 0)};
}

DesignItemEffectType EffectOf(const Json& json) {
  if (json.is_number()) return static_cast<DesignItemEffectType>(json.get<int>());
  const std::string name = json.get<std::string>();
  if (name == "HorizontalBlendWithParticle") return DesignItemEffectType::HorizontalBlendWithParticle;
  if (name == "OnlyParticle") return DesignItemEffectType::OnlyParticle;
  // Any other name lands here, so an unknown effect, unlike an unknown price kind, does not stop
  // the room.
  return DesignItemEffectType::BounceScaleWithParticle;
}

// A null entry means no picture and gives nullptr; a name that the sprites do not know fails the
// whole room.
const Sprite* SpriteOf(const AssetBundle& bundle, const Json& json) {
  if (json.is_null()) return nullptr;
  const std::string name = bundle.SpritePath(json.get<std::string>());
  const Sprite* sprite = Sprites::Find(name);
  if (!sprite) throw std::invalid_argument("no picture " + name);
  return sprite;
}

// A look is a bare sprite name, a null, or an object with "sprite" and an optional "offset" in
// canvas units. Without an offset the position is the canvas's top-left corner in world units, not
// a zero vector.
DesignItemView::Variant LookOf(const AssetBundle& bundle, const Json& json) {
  const Json& sprite = json.is_object() ? json.at("sprite") : json;
  const Vec2 shift = json.is_object() && json.contains("offset") ? PointOf(json["offset"]) : Vec2(0);
  return {SpriteOf(bundle, sprite), FromDrawing(shift)};
}

SpriteRenderer& AddPicture(Node& node, const Sprite* sprite, int order, int layer = Layer::kDefault) {
  auto& renderer = node.Add<SpriteRenderer>(sprite, kUnitsPerWorldUnit);
  renderer.drawingAnchor = Vec2(0);
  renderer.sorting = {layer, order};
  return renderer;
}

void AddItem(const AssetBundle& bundle, const Json& json, Node& items, int order) {
  Node& node = items.AddChild(json.at("id").get<std::string>());
  auto& item = node.Add<DesignItemView>();
  node.Add<DesignItemTouchTrigger>();

  DesignItemData& data = *item.primaryData;
  data.id = node.name;
  data.displayName = json.value("displayName", data.id);
  data.previousId = json.value("previousId", "");
  data.variantCount = json.value("variantCount", 3);
  data.unlockedCountToUnlock = json.value("unlockedCountToUnlock", 0);
  data.costToUnlock = PriceOf(json.at("costToUnlock"));
  for (const Json& price : json.value("variantCosts", Json::array()))
    data.variantCosts.push_back(PriceOf(price));
  item.effectType = EffectOf(json.value("effectType", Json("BounceScaleWithParticle")));

  const Json& parts = json.at("parts");
  for (int part = 0; part < std::ssize(parts); ++part) {
    DesignItemView::SubVisual visual;
    if (parts[part].contains("default")) visual.defaultVariant = LookOf(bundle, parts[part]["default"]);
    for (const Json& variant : parts[part].at("variants"))
      visual.collectionOfVariant.push_back(LookOf(bundle, variant));
    // The entry at index `part` belongs to the child "sub" + `part`; both are added in the same
    // pass, so the indices match.
    item.subVisuals.push_back(visual);

    Node& sub = node.AddChild("sub" + std::to_string(part));
    // Each draw order has four sorting places: draw order 3 with part 2 gives 14, and draw order 4
    // begins at 16. Up to four parts thus stay clear of the next item's.
    AddPicture(sub, nullptr, json.value("drawOrder", order) * 4 + part);
    sub.Add<PolygonCollider>();
  }

  Node& icon = node.AddChild("icon");
  icon.SetLocalPosition(FromDrawing(PointOf(json.at("icon"))));
  // Scaling by width makes the disc 84 canvas units wide whatever its picture: one 120 wide gets
  // 0.7.
  icon.SetLocalScale(kIconSize / Sprites::Get(kIconSprite)->size.x);
  auto& picture = icon.Add<SpriteRenderer>(Sprites::Get(kIconSprite), kUnitsPerWorldUnit);
  // Disc and mark take successive places: item 3 uses 6 and 7, and item 4 starts at 8.
  picture.sorting = {Layer::kTip, 2 * order};
  const Sprite* mark = Sprites::Get(kIconMark);
  Node& flower = icon.AddChild("mark");
  // The mark inherits the icon's scale, so it is measured against the disc's unscaled width and
  // ends at 0.72 x 84, about 60 canvas units.
  flower.SetLocalScale(kIconMarkShare * picture.sprite->size.x / mark->size.x);
  flower.Add<SpriteRenderer>(mark, kUnitsPerWorldUnit).sorting = {Layer::kTip, 2 * order + 1};
  const Rect bounds = picture.LocalBounds();
  icon.Add<BoxCollider>(bounds.Size(), bounds.Center());
  icon.Add<IconTouchHandler>();
}

// A second pass over the list, since an item may depend on one that stands after it.
void LinkDependencies(const Json& json, Node& items) {
  for (const Json& each : json) {
    auto* item = items.Find(each.at("id").get<std::string>())->Get<DesignItemView>();
    for (const Json& id : each.value("unlockDependencies", Json::array())) {
      Node* other = items.Find(id.get<std::string>());
      if (!other) throw std::invalid_argument("no item " + id.get<std::string>() + " to depend on");
      item->unlockDependencies.push_back(other->Get<DesignItemView>());
    }
  }
}

// A key that is absent keeps its default from RoomFitScreen, so a room can change a single limit.
RoomFitScreen FitOf(const Json& json) {
  RoomFitScreen fit;
  if (json.contains("minCameraRatio")) fit.minCameraRatio = PointOf(json["minCameraRatio"]);
  if (json.contains("maxCameraRatio")) fit.maxCameraRatio = PointOf(json["maxCameraRatio"]);
  fit.maxCameraOrthoSize = json.value("maxCameraOrthoSize", fit.maxCameraOrthoSize);
  fit.minCameraOrthoSize = json.value("minCameraOrthoSize", fit.minCameraOrthoSize);
  return fit;
}

void Build(const AssetBundle& bundle, const Json& description, Node& room, RoomLayout* layout) {
  Node& backdrop = room.AddChild("backdrop");
  backdrop.SetLocalPosition(FromDrawing(Vec2(0)));
  int order = 0;
  for (const Json& sprite : description.value("backdrop", Json::array())) {
    AddPicture(backdrop.AddChild(sprite.get<std::string>()), SpriteOf(bundle, sprite), order++,
               Layer::kBackground);
  }

  Node& items = room.AddChild(RoomData::ItemsOfRoomName);
  const Json& list = description.at("items");
  for (int i = 0; i < std::ssize(list); ++i) AddItem(bundle, list[i], items, i);
  LinkDependencies(list, items);

  // Comes last, so a build that throws leaves the caller's layout untouched.
  if (layout && description.contains("fit")) layout->fit = FitOf(description["fit"]);
}

}  // namespace

std::string ThumbnailPath(const AssetBundle& bundle, const std::string& name) {
  const Json& room = bundle.Description().value(RoomData::kRoomName, Json::object());
  if (!room.contains("thumbnails")) return bundle.SpritePath(name);
  const std::string& path = bundle.Path();
  // Keeps the path up to its last slash: "rooms/living" with "living_thumbs" gives
  // "rooms/living_thumbs". Without a slash, npos + 1 wraps to 0 and the prefix is empty.
  const std::string folder = path.substr(0, path.rfind('/') + 1) + room["thumbnails"].get<std::string>();
  return folder + "/" + name;
}

Node* InstantiateRoom(const AssetBundle& bundle, Node& parent, RoomLayout* layout) {
  Node& room = parent.AddChild(RoomData::kRoomName);
  // The root stays inactive until the build is complete, so a half-built room never becomes
  // active; on a fault it is destroyed in that state.
  room.SetActive(false);
  try {
    Build(bundle, bundle.Description().at(RoomData::kRoomName), room, layout);
  } catch (const std::exception& fault) {
    spdlog::error("The room bundle {} is damaged: {}", bundle.Path(), fault.what());
    room.Destroy();
    return nullptr;
  }
  room.SetActive(true);
  return &room;
}

}  // namespace tavik
