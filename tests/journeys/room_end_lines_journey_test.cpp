// A room finished by an item that has no lines of its own: the room's closing lines come by themselves, and
// the celebration's bending banner is drawn over the room.

#include <gmock/gmock.h>

#include "core/player/player_data.h"
#include "decor/celebration/text_effect_decor_complete.h"
#include "decor/home/game_decor_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

// The bedroom's last two items have no lines of their own.
const std::vector<std::string> kBedroomBought = {"bed",     "curtains", "nightstand", "bedside_lamp",
                                                 "dresser", "wall_art", "rug",        "ceiling_lamp"};
constexpr const char* kBedroomFirstEndLine = "A proper";

class RoomEndLines : public JourneyTest {
 protected:
  /// The bedroom with every item but the plant and the shelf, and flowers for both.
  void EnterTheAlmostFinishedBedroom() {
    BootToHome();
    Json bought = Json::array();
    for (const std::string& id : kBedroomBought)
      bought.push_back({{"id", id}, {"variantIndex", 0}, {"variantUnlockedBits", 1}});
    const Json rooms = {{{"roomId", 1}, {"enterTimeCount", 2}, {"boughtItemData", Json::array()}},
                        {{"roomId", 2}, {"enterTimeCount", 1}, {"boughtItemData", Json::array()}},
                        {{"roomId", 3}, {"enterTimeCount", 1}, {"boughtItemData", bought}}};
    Do("player " +
       Json{{"flowerCount", 20}, {"homeDesignData", {{"currentRoomId", 3}, {"unlockedRoomData", rooms}}}}
           .dump());
    Do("home");
    Wait(3);
  }

  static bool LinesShowing() {
    const Node* panel = World::Get().Find("/Canvas/Dialogue/Panel");
    return panel && panel->IsActiveInHierarchy();
  }

  void ListenToTheLines() {
    for (int taps = 0; taps < 40 && LinesShowing(); ++taps) {
      Tap({360, 600});
      Wait(1);
    }
  }

  static const PostDecorCompleteEffect& Celebration() {
    return *World::Get().Find("/Canvas/Celebration")->Get<PostDecorCompleteEffect>();
  }
};

TEST_F(RoomEndLines, FollowTheLastItemAfterTheirDelayAndLeadToTheCelebration) {
  EnterTheAlmostFinishedBedroom();
  BuyItem("plant");  // a random line answers the first unlock of the visit, and the next one passes without
  Wait(1.5);
  ASSERT_TRUE(LinesShowing());
  ListenToTheLines();
  Wait(1);
  ASSERT_FALSE(LinesShowing());

  BuyItem(
      "shelf");  // no line of its own and none of chance: the room's closing lines, 1.5 s after the unlock
  Wait(0.6);
  EXPECT_TRUE(LinesShowing());  // the story's panel is there at once, its first line not yet
  EXPECT_FALSE(Shows(kBedroomFirstEndLine));
  EXPECT_FALSE(Celebration().IsPlaying());
  Wait(2);
  EXPECT_TRUE(Shows(kBedroomFirstEndLine));
  EXPECT_FALSE(Celebration().IsPlaying());

  ListenToTheLines();
  EXPECT_TRUE(Celebration().IsPlaying());  // the lines' end starts it
  EXPECT_TRUE(World::Get().Find("/Camera/Celebration/Banner")->IsActive());
  EXPECT_EQ(Do("state")["player"]["homeDesignData"]["unlockedRoomData"].size(), 4u);  // the garden is open
}

/// The pixels of the banner's ribbon: the band's rose, from its light top to its dark foot.
bool IsRibbonRose(Pixel pixel) {
  return pixel.r > 150 && pixel.r > pixel.g + 80 && pixel.r > pixel.b + 40;
}

TEST_F(RoomEndLines, TheBannerIsDrawnWhereItStands) {
  EnterTheAlmostFinishedBedroom();
  GameDecorController::instance->PlayPostDecorCompleteEffect();
  Wait(2.5);  // the banner has opened and landed
  Node& bannerNode = *World::Get().Find("/Camera/Celebration/Banner");
  ASSERT_TRUE(bannerNode.IsActiveInHierarchy());
  auto& ribbon = *bannerNode.Get<MeshRenderer>();

  // Where the bent grid lies on the screen, in the picture's rows from the top.
  Time::scale = 0;  // the confetti and the sparkles hold still between the two pictures
  const Picture with = Capture();
  const Mat4 toWorld = bannerNode.WorldMatrix();
  Vec2 low(1e9f);
  Vec2 high(-1e9f);
  for (const Vec3& vertex : bannerNode.Get<TextEffectDecorComplete>()->Vertices()) {
    const Vec2 at = Camera::Main()->WorldToScreen(Vec3(toWorld * glm::vec4(vertex, 1)));
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  const float toPicture = static_cast<float>(with.size.height) / kScreenSize.y;
  const int left = std::max(0, static_cast<int>(low.x * toPicture));
  const int right = std::min(with.size.width - 1, static_cast<int>(high.x * toPicture));
  const int top = std::max(0, static_cast<int>(with.size.height - high.y * toPicture));
  const int bottom = std::min(with.size.height - 1, static_cast<int>(with.size.height - low.y * toPicture));
  ASSERT_GT(right - left, with.size.width / 2) << "the banner spans most of the width";
  ASSERT_GT(bottom - top, 40);

  ribbon.SetEnabled(false);
  const Picture without = Capture();
  ribbon.SetEnabled(true);

  int changed = 0;
  int rose = 0;
  int changedOutside = 0;
  for (int y = 0; y < with.size.height; ++y) {
    for (int x = 0; x < with.size.width; ++x) {
      const Pixel a = with.At(x, y);
      const Pixel b = without.At(x, y);
      if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
      const bool inside = x >= left && x <= right && y >= top && y <= bottom;
      if (!inside) {
        ++changedOutside;
        continue;
      }
      ++changed;
      if (IsRibbonRose(a) && !IsRibbonRose(b)) ++rose;
    }
  }
  const int area = (right - left + 1) * (bottom - top + 1);
  EXPECT_GT(changed, area / 3) << "the ribbon covers much of its frame";
  EXPECT_GT(rose, changed / 5) << "and shows its rose band there";
  EXPECT_EQ(changedOutside, 0) << "and nothing of it lies outside its grid";
}

}  // namespace
}  // namespace tavik
