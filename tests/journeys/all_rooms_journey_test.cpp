// From a first launch to the end of the last room, by taps: the first tutorial, every item of every room,
// each room's celebration, the tutorial to the next room, the pager and each new room's gift.

#include <gmock/gmock.h>

#include "core/player/player_data.h"
#include "decor/rooms/room_data_table.h"
#include "support/journey_test.h"

namespace tavik {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr int kRooms = 5;
constexpr int kItemsPerRoom = 10;
constexpr int kGiftCoins = 2000;

class AllRooms : public JourneyTest {
 protected:
  bool CanTap(const std::string& pathEnd) {
    const Json targets = Do("targets").at("targets");
    return std::ranges::any_of(
        targets, [&](const Json& target) { return target.at("path").get<std::string>().ends_with(pathEnd); });
  }

  /// The first lock icon that a tap reaches, if any.
  std::optional<std::string> OfferedItem() {
    const Json targets = Do("targets").at("targets");
    for (const Json& target : targets) {
      const std::string path = target.at("path");
      if (path.ends_with("/icon") && path.find("/items/") != path.npos) return path;
    }
    return std::nullopt;
  }

  /// Taps through the story's lines on screen, if any.
  void ListenToTheLines() {
    for (int taps = 0; taps < 60; ++taps) {
      Wait(0.8);
      if (!CanTap("Dialogue/Panel/Sheet")) return;
      TapOn("Dialogue/Panel/Sheet");
    }
    ADD_FAILURE() << "the lines do not end";
  }

  /// Waits for the tutorial's next hint, and taps its hole.
  void Step(const std::string& hint) {
    for (int i = 0; i < 60 && !CanTap("Tutorial/Trigger"); ++i) Wait(0.5);
    EXPECT_TRUE(Shows(hint)) << hint;
    TapOn("Tutorial/Trigger");
  }

  /// The opening lines and the six steps of the first visit, which end at the pre-level popup.
  void FollowTheFirstVisit() {
    Wait(2.5);
    ListenToTheLines();
    for (const char* hint : {"Tap the flowers", "Fresh flowers cost", "Pick the look", "Tap the tick"}) {
      Wait(0.5);
      Step(hint);
    }
    Wait(1);
    ListenToTheLines();  // the flowers' own line
    Wait(0.5);
    EXPECT_TRUE(Shows("Win levels to earn more flowers"));
    TapOn("Tutorial/Blocking");
    Wait(0.5);
    Step("Let us play a level");
    Wait(1);
    EXPECT_EQ(OpenPopups(), Names{"PopupGameStart"});
    Back();
    Wait(0.8);
  }

  /// Buys every item that the room offers, one after the other, each in its first look.
  int BuyWhatIsOffered() {
    int bought = 0;
    while (const std::optional<std::string> icon = OfferedItem()) {
      TapOn(*icon);
      TapOn("ItemBubble");
      Wait(1);
      TapOn("VariantPicker/Variant0");
      TapOn("VariantPicker/Apply");
      Wait(1.5);
      ListenToTheLines();
      if (++bought > kItemsPerRoom) break;
    }
    return bought;
  }

  /// The celebration, and the tutorial's three steps into the next room.
  void GoToTheNextRoom(int from) {
    Wait(22);  // the celebration
    Step(from == 1 ? "The living room is done!" : "Open the room list");
    Wait(0.5);
    Step("A new room is waiting");
    Wait(0.5);
    Step("Tap Enter");
    Wait(3);
  }

  void ClaimTheGift() {
    ASSERT_EQ(OpenPopups(), Names{"PopupNewRoomReward"});
    TapOn("PopupNewRoomReward/Window/Claim");
    Wait(2.5);
    TapOn("PopupReward/Dark");
    Wait(1.5);
    EXPECT_TRUE(OpenPopups().empty());
  }

  Json Home() { return Do("state")["player"]["homeDesignData"]; }
};

TEST_F(AllRooms, AFirstLaunchDecoratesEveryRoomByTaps) {
  BootToStory();
  FollowTheFirstVisit();
  ASSERT_EQ(Home()["unlockedRoomData"][0]["boughtItemData"].size(), 1u);  // the flowers

  for (int room = 1; room <= kRooms; ++room) {
    SCOPED_TRACE("room " + std::to_string(room));
    PlayerData::current.flowerCount = 120;  // the flowers that the levels would have paid
    const int coins = Do("state")["player"]["cointCount"];
    ListenToTheLines();  // a new room's opening lines
    BuyWhatIsOffered();
    const Json record = Home()["unlockedRoomData"][room - 1];
    EXPECT_EQ(record["roomId"], room);
    EXPECT_EQ(record["boughtItemData"].size(), static_cast<std::size_t>(kItemsPerRoom));
    if (room == kRooms) break;

    GoToTheNextRoom(room);
    EXPECT_EQ(Home()["currentRoomId"], room + 1);
    ClaimTheGift();
    EXPECT_EQ(Do("state")["player"]["cointCount"], coins + kGiftCoins);
  }

  // The last room has no next one: its celebration ends at home, with nothing left to buy.
  Wait(22);
  EXPECT_FALSE(CanTap("Tutorial/Trigger"));
  EXPECT_TRUE(CanTap("Hud/Play"));
  EXPECT_FALSE(OfferedItem());
  const Json home = Home();
  EXPECT_EQ(home["currentRoomId"], kRooms);
  ASSERT_EQ(home["unlockedRoomData"].size(), static_cast<std::size_t>(kRooms));
  for (const Json& room : home["unlockedRoomData"])
    EXPECT_EQ(room["boughtItemData"].size(), static_cast<std::size_t>(kItemsPerRoom)) << room["roomId"];
  const Names reports = Reports();
  EXPECT_THAT(reports, Contains(HasSubstr("Finish_Tutorial_Story")));
  for (const char* gift : {"reward_new_room2", "reward_new_room5"})
    EXPECT_TRUE(Do(std::string("pref ") + gift)["exists"]) << gift;
}

}  // namespace
}  // namespace tavik
