#include "core/player/model.h"
#include "core/player/player_data.h"
#include "core/ui/layers.h"
#include "scenes/home/home_rooms.h"
#include "scenes/kit/kit.h"
#include "scenes/scenes.h"
#include "services/ads/app_open_ad_manager.h"

namespace tavik {
namespace {

/// Loads the current room's items, as the home does when it shows a room. From then on the game is saved.
class RoomLoader : public Component {
 public:
  void OnCreate() override {
    Model& model = Model::Instance();
    model.UpdateCurrentRoomItemData(HomeRooms::Items(PlayerData::current.homeDesignData.currentRoomId));
  }
};

}  // namespace

// The home has no rooms yet: it shows the meadow and the wallet.
void BuildHomeScene(Node& root) {
  Camera& camera = Kit::AddCamera(root, "Camera", 35, CameraDepth::kScene);
  camera.isMain = true;
  root.Add<RoomLoader>();

  Node& canvas = Kit::AddCanvas(root, "Canvas", camera);
  Kit::AddImage(canvas, "Background", "themes/theme_0");
  Kit::AddImage(canvas, "Logo", "title/logo", {0, 300});

  const PlayerData& player = PlayerData::current;
  Kit::AddCounter(canvas, "Lives", "ui/heart", {-226, 594}).SetText(std::to_string(player.stamina.count));
  Kit::AddCounter(canvas, "Flowers", "ui/flower", {8, 594}).SetText(std::to_string(player.flowerCount));
  Kit::AddCounter(canvas, "Coins", "ui/coin", {242, 594}).SetText(std::to_string(player.cointCount));
  root.Add<AppOpenAdAtHome>();
}

}  // namespace tavik
