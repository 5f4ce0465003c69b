// A room bundle may bring its own values for fitting the home's cameras; what it leaves out keeps the
// home's own.

#include "decor/decor_fixture.h"
#include "decor/home/camera_setup.h"
#include "decor/rooms/room_asset_bundle_manager.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

using Json = nlohmann::json;
using RoomFit = DecorTest;

TEST_F(RoomFit, IsReadFromTheBundleWithTheHomesValuesForWhatItLeavesOut) {
  const RoomFitScreen home;
  struct Case {
    const char* what;
    Json fit;
    RoomFitScreen expected;
  };
  const Case cases[] = {
      {"nothing said", Json::object(), home},
      {"a lower ceiling",
       {{"maxCameraOrthoSize", 30}},
       {.minCameraRatio = home.minCameraRatio,
        .maxCameraOrthoSize = 30,
        .maxCameraRatio = home.maxCameraRatio,
        .minCameraOrthoSize = home.minCameraOrthoSize}},
      {"every value",
       {{"minCameraRatio", {3, 2}},
        {"maxCameraOrthoSize", 40},
        {"maxCameraRatio", {9, 16}},
        {"minCameraOrthoSize", 20}},
       {.minCameraRatio = {3, 2},
        .maxCameraOrthoSize = 40,
        .maxCameraRatio = {9, 16},
        .minCameraOrthoSize = 20}},
  };
  for (const Case& c : cases) {
    AssetBundle bundle("ui", Json{{"room", {{"items", {TestItem("sofa")}}, {"fit", c.fit}}}});
    RoomLayout layout;
    ASSERT_NE(InstantiateRoom(bundle, NewNode(), &layout), nullptr) << c.what;
    ASSERT_TRUE(layout.fit.has_value()) << c.what;
    EXPECT_EQ(layout.fit->minCameraRatio, c.expected.minCameraRatio) << c.what;
    EXPECT_EQ(layout.fit->maxCameraOrthoSize, c.expected.maxCameraOrthoSize) << c.what;
    EXPECT_EQ(layout.fit->maxCameraRatio, c.expected.maxCameraRatio) << c.what;
    EXPECT_EQ(layout.fit->minCameraOrthoSize, c.expected.minCameraOrthoSize) << c.what;
  }

  AssetBundle plain("ui", Json{{"room", {{"items", {TestItem("sofa")}}}}});
  RoomLayout layout;
  ASSERT_NE(InstantiateRoom(plain, NewNode(), &layout), nullptr);
  EXPECT_FALSE(layout.fit.has_value());  // the home fits the cameras with its own values
}

class RoomFitAtHome : public JourneyTest {};

// The home's cameras follow a room that asks for a closer view: on a portrait screen, its ceiling.
TEST_F(RoomFitAtHome, TheHomesCamerasTakeTheRoomsValues) {
  const std::unique_ptr<AssetBundle> living = AssetBundle::Load("rooms/living");
  ASSERT_NE(living, nullptr);
  Json description = living->Description();
  description["room"]["fit"] = {{"maxCameraOrthoSize", 28}};
  RoomAssetBundleManager::Instance().Adopt("living",
                                           std::make_unique<AssetBundle>(living->Path(), description));
  BootToHome();

  const CameraSetup& setup = *World::Get().FindComponent<CameraSetup>();
  ASSERT_FALSE(setup.cameras.empty());
  RoomFitScreen closer;
  closer.maxCameraOrthoSize = 28;
  const float aspect = kScreenSize.x / kScreenSize.y;
  const float expected = CameraSetup::OrthoSizeFor(closer, aspect, setup.bottomInset);
  ASSERT_NE(expected, CameraSetup::OrthoSizeFor(RoomFitScreen{}, aspect, setup.bottomInset));
  for (const Ref<Camera>& camera : setup.cameras) EXPECT_FLOAT_EQ(camera->halfHeight, expected);
  EXPECT_TRUE(Shows("Play"));  // and the room is the living room, with its play around it
}

}  // namespace
}  // namespace tavik
