// What the home asks of an item about its saved record, read from a room as it is authored.

#include "decor/decor_fixture.h"
#include "decor/items/design_item_view.h"

namespace tavik {
namespace {

using Json = nlohmann::json;
using ItemRecord = DecorTest;

TEST_F(ItemRecord, AnswersFromTheItemsOwnRecord) {
  Json lamp = TestItem("lamp");
  lamp["previousId"] = "sofa";
  lamp["unlockedCountToUnlock"] = 3;
  AssetBundle bundle("ui", Json{{"room", {{"items", {TestItem("sofa"), lamp}}}}});
  Node& room = *InstantiateRoom(bundle, NewNode());

  const auto* sofa = room.Find("items/sofa")->Get<DesignItemView>();
  auto* item = room.Find("items/lamp")->Get<DesignItemView>();
  EXPECT_EQ(GetId(*item), "lamp");
  EXPECT_EQ(GetPriviousID(*item), "sofa");
  EXPECT_EQ(GetUnlockedCountToUnlock(*item), 3);
  EXPECT_EQ(GetUnlockedCountToUnlock(*sofa), 0) << "an item that names no count has none";
  EXPECT_FALSE(IsUnlocked(*item));

  item->primaryData->unlocked = true;
  item->primaryData->unlockedCountToUnlock = 5;
  EXPECT_TRUE(IsUnlocked(*item));
  EXPECT_EQ(GetUnlockedCountToUnlock(*item), 5) << "the record itself is asked, not a copy";
}

}  // namespace
}  // namespace tavik
