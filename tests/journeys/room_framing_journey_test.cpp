// Every room, finished in each of its three looks, stands clear of the home's bottom row and the banner, and
// shows its wall items beside the top side buttons.

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>

#include "decor/items/design_item_view.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/home/home_builders.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

constexpr int kLooks = 3;

class RoomFraming : public JourneyTest {
 protected:
  /// The room, with every item bought in this look, at home.
  /// Finishes every room in each of its looks, from a first start, and runs the check on each.
  void InEachFinishedLook(const std::function<void(const std::string& bundle, int look)>& check) {
    BootToHome();
    const Json table = Json::parse(Resources::LoadText("rooms/rooms.json"));
    Json unlocked = Json::array();
    for (const Json& room : table["rooms"]) {
      const std::string bundle = room["assetBundleName"];
      const Json items = Json::parse(Resources::LoadText("rooms/" + bundle + ".json"))["room"]["items"];
      for (int look = 0; look < kLooks; ++look) {
        Finish(room, items, look, unlocked);
        check(bundle, look);
      }
    }
    EXPECT_EQ(unlocked.size(), table["rooms"].size());
  }

  void Finish(const Json& room, const Json& items, int look, Json& unlocked) {
    Json bought = Json::array();
    for (const Json& item : items) {
      const int variants = item.value("variantCount", 3);
      bought.push_back({{"id", item["id"]},
                        {"variantIndex", look % variants},
                        {"variantUnlockedBits", (1 << variants) - 1}});
    }
    Json rooms = unlocked;
    rooms.push_back({{"roomId", room["id"]}, {"enterTimeCount", 3}, {"boughtItemData", bought}});
    Do("player " +
       Json{{"homeDesignData", {{"currentRoomId", room["id"]}, {"unlockedRoomData", rooms}}}}.dump());
    Do("home");
    Wait(2.5);
    if (look == kLooks - 1) unlocked = rooms;
  }

  /// What each shown sprite of an item draws, as polygons in screen units from the bottom left.
  static std::vector<std::pair<std::string, std::vector<Vec2>>> ItemOutlines() {
    const Camera& camera = *Camera::Main();
    std::vector<std::pair<std::string, std::vector<Vec2>>> outlines;
    for (const auto& item : World::Get().Find("/Room/room/items")->Children()) {
      const auto* view = item->Get<DesignItemView>();
      if (!view) continue;
      for (const SpriteRenderer* renderer : view->GetSpriteRenderers()) {
        if (!renderer->IsActiveAndEnabled() || !renderer->sprite) continue;
        std::vector<Vec2> outline;
        for (const Vec2 point : renderer->LocalOutline())
          outline.push_back(camera.WorldToScreen(renderer->node().ToWorld(Vec3(point, 0))));
        outlines.emplace_back(item->name, std::move(outline));
      }
    }
    return outlines;
  }

  /// How far into a round button of this centre and radius a polygon reaches; 0 when it stays outside.
  static float Depth(const std::vector<Vec2>& polygon, Vec2 centre, float radius) {
    bool inside = false;
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
      const Vec2 a = polygon[j];
      const Vec2 b = polygon[i];
      if ((a.y > centre.y) != (b.y > centre.y) &&
          centre.x < a.x + (centre.y - a.y) * (b.x - a.x) / (b.y - a.y))
        inside = !inside;
      const Vec2 edge = b - a;
      const float along =
          std::clamp(glm::dot(centre - a, edge) / std::max(glm::dot(edge, edge), 1e-6f), 0.0f, 1.0f);
      nearest = std::min(nearest, glm::length(centre - (a + edge * along)));
    }
    return inside ? radius + nearest : std::max(radius - nearest, 0.0f);
  }

  /// The lowest point on screen, in screen units from the bottom, that a sprite of an item reaches.
  static float LowestItemPoint() {
    const Camera& camera = *Camera::Main();
    float lowest = kScreenSize.y;
    for (const auto& item : World::Get().Find("/Room/room/items")->Children()) {
      const auto* view = item->Get<DesignItemView>();
      if (!view) continue;
      for (const SpriteRenderer* renderer : view->GetSpriteRenderers()) {
        if (!renderer->IsActiveAndEnabled() || !renderer->sprite) continue;
        for (const Vec2 point : renderer->LocalOutline()) {  // what is drawn, not the sprite's clear margin
          lowest = std::min(lowest, camera.WorldToScreen(renderer->node().ToWorld(Vec3(point, 0))).y);
        }
      }
    }
    return lowest;
  }
};

TEST_F(RoomFraming, NoItemStandsUnderTheBottomRowOrTheBanner) {
  InEachFinishedLook([this](const std::string& bundle, int look) {
    EXPECT_GE(LowestItemPoint(), kHomeHudBand) << bundle << " in look " << look + 1;
  });
}

// The round buttons down the sides of the room's top, and how far an item may reach under their rims.
const char* const kSideButtons[] = {"Settings",  "RemoveAds",   "SocialPage",
                                    "StarChest", "SpecialPack", "DailyBonus"};
constexpr float kSideButtonRadius = 36;
constexpr float kRimMargin = 8;

TEST_F(RoomFraming, TheTopSideButtonsCoverNoMoreThanTheRimOfAnItem) {
  InEachFinishedLook([this](const std::string& bundle, int look) {
    const Camera& camera = *Camera::Main();
    const auto outlines = ItemOutlines();
    for (const char* name : kSideButtons) {
      const Node* button = World::Get().Find(std::string("/Canvas/Hud/") + name);
      if (!button || !button->IsActiveInHierarchy()) continue;
      const Vec2 centre = camera.WorldToScreen(button->Position());
      for (const auto& [item, outline] : outlines) {
        const float depth = Depth(outline, centre, kSideButtonRadius);
        EXPECT_LE(depth, kRimMargin) << bundle << " in look " << look + 1 << ": " << name << " over " << item;
      }
    }
  });
}

}  // namespace
}  // namespace tavik
