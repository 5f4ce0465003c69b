// Every room, finished in each of its three looks, stands clear of the home's bottom row and the banner.

#include <nlohmann/json.hpp>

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
  BootToHome();
  const Json table = Json::parse(Resources::LoadText("rooms/rooms.json"));
  Json unlocked = Json::array();
  for (const Json& room : table["rooms"]) {
    const std::string bundle = room["assetBundleName"];
    const Json items = Json::parse(Resources::LoadText("rooms/" + bundle + ".json"))["room"]["items"];
    for (int look = 0; look < kLooks; ++look) {
      Finish(room, items, look, unlocked);
      EXPECT_GE(LowestItemPoint(), kHomeHudBand) << bundle << " in look " << look + 1;
    }
  }
  EXPECT_EQ(unlocked.size(), table["rooms"].size());
}

}  // namespace
}  // namespace tavik
