/*
 * Checks how a room's items are offered, paid for and unlocked, and how their variants are priced.
 * An item passes through two stages: confirming spends its flowers and lets further icons appear,
 * and applying a variant charges for that variant and unlocks the item. PayFor stops between the
 * two, so a test can look at a paid but locked item before it calls ApplyItemVariantValidate.
 * Flowers and coins sit in the shared PlayerData::current, which the tests fill before they play
 * the room.
 */
#include "decor/decor_fixture.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using Json = nlohmann::json;
using UnlockOrder = DecorTest;
using VariantPayment = DecorTest;

// The order of the ids becomes the room order. Each item costs one flower and has three variants
// without a price, unless a test edits the JSON before Play.
Json Items(std::initializer_list<const char*> ids) {
  Json items = Json::array();
  for (const char* id : ids) items.push_back(TestItem(id));
  return items;
}

// A paid item keeps its icon but no longer counts towards the four, so "e" joins while "b" still
// shows. Applying the variant removes the icon of "b" and brings in no other: "a", "c", "d" and
// "e" are four again, and "f" waits.
TEST_F(UnlockOrder, ShowsFourIconsInRoomOrderAndOneMoreOnPayment) {
  PlayerData::current.flowerCount = 10;
  DesignController& design = Play(Items({"a", "b", "c", "d", "e", "f"}));
  EXPECT_THAT(Offered(), ElementsAre("a", "b", "c", "d"));

  PayFor(design, "b");
  EXPECT_THAT(Offered(), ElementsAre("a", "b", "c", "d", "e"));
  EXPECT_EQ(PlayerData::current.flowerCount, 9);
  EXPECT_FALSE(IsUnlocked(Item("b")));

  design.ApplyItemVariantValidate({});
  EXPECT_TRUE(IsUnlocked(Item("b")));
  EXPECT_THAT(Offered(), ElementsAre("a", "c", "d", "e"));
}

TEST_F(UnlockOrder, HoldsBackSuccessorsAndDependantsUntilTheirItemIsPaidFor) {
  PlayerData::current.flowerCount = 10;
  Json items = Items({"rug", "sofa", "cushion", "lamp", "plant"});
  items[2]["previousId"] = "sofa";           // waits for the sofa
  items[3]["unlockDependencies"] = {"rug"};  // waits for the rug
  items[4]["previousId"] = "no such item";   // waits for nothing
  DesignController& design = Play(items);
  EXPECT_THAT(Offered(), ElementsAre("rug", "sofa", "plant"));

  // Payment alone frees the cushion. The sofa is still locked and keeps its own icon.
  PayFor(design, "sofa");
  EXPECT_THAT(Offered(), ElementsAre("rug", "sofa", "cushion", "plant"));
  PayFor(design, "rug");
  EXPECT_THAT(Offered(), ElementsAre("rug", "sofa", "cushion", "lamp", "plant"));
}

TEST_F(UnlockOrder, TooFewFlowersOpenNothingAndPayNothing) {
  PlayerData::current.flowerCount = 1;
  Json items = Items({"a", "b", "c", "d", "e"});
  items[0]["costToUnlock"]["value"] = 2;
  DesignController& design = Play(items);
  std::vector<std::string> failed;
  design.UnlockItemFailedEvent = [&](DesignItemView& item) { failed.push_back(GetId(item)); };

  design.OnDesignIconTouched(Item("a"));
  EXPECT_FALSE(design.ItemUnlockCondition());
  // Confirming checks the price again by itself, so a caller that skips the condition still cannot
  // spend flowers that are not there. The two calls together report the failure once.
  design.ItemUnlockConfirmed();
  EXPECT_EQ(PlayerData::current.flowerCount, 1);
  EXPECT_THAT(failed, ElementsAre("a"));
}

// Leaving drops the previewed variant 2 but gives no flower back: 3 - 1 = 2. The item still counts
// as paid, which is why the fifth icon stays.
TEST_F(UnlockOrder, ExitAfterPaymentKeepsTheItemLockedAndTheFlowersSpent) {
  PlayerData::current.flowerCount = 3;
  DesignController& design = Play(Items({"a", "b", "c", "d", "e"}));
  PayFor(design, "a", 2);
  design.ExitItemVariant();

  EXPECT_FALSE(IsUnlocked(Item("a")));
  EXPECT_EQ(Item("a").primaryData->variantIndex, DesignItemView::DefaultVariantIndex);
  EXPECT_EQ(PlayerData::current.flowerCount, 2);
  EXPECT_THAT(Offered(), ElementsAre("a", "b", "c", "d", "e"));
}

TEST_F(UnlockOrder, IgnoresTapsWhileTouchIsOff) {
  DesignController& design = Play(Items({"a", "b", "c", "d", "e"}));
  design.IsTouchEnabled = false;
  design.OnDesignIconTouched(Item("a"));
  design.OnDesignItemTouched(Item("b"));
  EXPECT_EQ(design.SelectedItem(), nullptr);
}

TEST_F(UnlockOrder, AFullRoomUnlocksInTheOrderItWasBought) {
  PlayerData::current.flowerCount = 5;
  DesignController& design = Play(Items({"a", "b", "c", "d", "e"}));
  std::vector<std::string> unlocked;
  design.UnlockItemFinishEvent = [&](DesignItemView& item) { unlocked.push_back(GetId(item)); };
  // The buying order differs from the room order, so the events must follow the applied variants
  // and not the item list.
  for (const char* id : {"c", "a", "b", "d", "e"}) {
    PayFor(design, id);
    design.ApplyItemVariantValidate({});
  }
  EXPECT_THAT(unlocked, ElementsAre("c", "a", "b", "d", "e"));
  EXPECT_TRUE(design.IsAllItemsUnlock());
  EXPECT_EQ(design.GetUnlockedItemCount(), 5);
}

TEST(FreeVariants, AreThoseWithoutAPriceOrWithAFreeOne) {
  DesignItemData data;
  data.variantCosts = {{CurrencyType::Star, 50}, {CurrencyType::Coin, 0}, {CurrencyType::Flower, 2}};
  data.variantCount = 4;
  MarkFreeVariants(data);
  // From the lowest bit: stars are not charged, so 0 is free; 1 costs zero coins; 2 costs two
  // flowers and stays closed; 3 has no entry in the list. That gives 8 + 2 + 1.
  EXPECT_EQ(data.variantUnlockedBits, 0b1011);

  DesignItemData unpriced;
  MarkFreeVariants(unpriced);
  EXPECT_TRUE(unpriced.IsAllVariantUnlocked());
}

// One price for variant 1 with the balances around it. The flowers are those left once the item
// itself has been paid for.
struct PaymentCase {
  const char* name;
  Currency price;
  int coins;
  int flowers;
  bool applied;
  int coinsAfter;
  int flowersAfter;
};

class VariantPrices : public DecorTest, public testing::WithParamInterface<PaymentCase> {};

TEST_P(VariantPrices, PayOrChangeNothing) {
  const PaymentCase& c = GetParam();
  PlayerData::current.cointCount = c.coins;
  PlayerData::current.flowerCount = c.flowers + 1;  // one for the item itself

  Json items = Items({"a", "b", "c", "d", "e"});
  // The first type is given by name and the second by number, and both forms are read. Variant 0
  // is free, so the tested price belongs to variant 1.
  items[0]["variantCosts"] = Json::array(
      {{{"type", "None"}}, Json{{"type", static_cast<int>(c.price.type)}, {"value", c.price.value}}});
  DesignController& design = Play(items);
  int coinsShort = 0;
  design.UnlockVariantFailedEvent = [&coinsShort](DesignItemView&) { ++coinsShort; };
  PayFor(design, "a", 1);
  bool responded = false;
  design.ApplyItemVariantValidate([&] { responded = true; });

  EXPECT_EQ(responded, c.applied);
  // Only a shortage of coins raises this event. Too few flowers also refuse the variant, but
  // without it.
  EXPECT_EQ(coinsShort, c.price.type == CurrencyType::Coin && !c.applied ? 1 : 0);
  EXPECT_EQ(IsUnlocked(Item("a")), c.applied);
  EXPECT_EQ(Item("a").primaryData->IsVariantUnlocked(1), c.applied);
  EXPECT_EQ(PlayerData::current.cointCount, c.coinsAfter);
  EXPECT_EQ(PlayerData::current.flowerCount, c.flowersAfter);
}

// The refused cases sit one unit below the price, 1 of 2 flowers and 299 of 300 coins. FreeKind
// has a value of 300 that must be ignored because its type is None.
INSTANTIATE_TEST_SUITE_P(
    EachKind, VariantPrices,
    testing::Values(PaymentCase{"FlowersEnough", {CurrencyType::Flower, 2}, 0, 3, true, 0, 1},
                    PaymentCase{"FlowersTooFew", {CurrencyType::Flower, 2}, 0, 1, false, 0, 1},
                    PaymentCase{"CoinsEnough", {CurrencyType::Coin, 300}, 500, 0, true, 200, 0},
                    PaymentCase{"CoinsTooFew", {CurrencyType::Coin, 300}, 299, 0, false, 299, 0},
                    PaymentCase{"FreeKind", {CurrencyType::None, 300}, 0, 0, true, 0, 0},
                    PaymentCase{"StarIsFree", {CurrencyType::Star, 30}, 0, 0, true, 0, 0},
                    PaymentCase{"ZeroCoins", {CurrencyType::Coin, 0}, 0, 0, true, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VariantPayment, AnOwnedVariantOfAnUnlockedItemCostsNothingAndUnlocksNothing) {
  PlayerData::current.cointCount = 1000;
  Json items = Items({"a", "b", "c", "d", "e"});
  items[0]["variantCosts"] = Json::array({{{"type", "None"}}, {{"type", "Coin"}, {"value", 400}}});
  DesignController& design = Play(items);
  PayFor(design, "a", 1);
  design.ApplyItemVariantValidate({});
  int unlocks = 0;
  // Connected after the first apply, so the real unlock is not counted and any call would come
  // from choosing the variant again.
  design.UnlockItemFinishEvent = [&](DesignItemView&) { ++unlocks; };

  design.OnDesignItemTouched(Item("a"));
  design.ShowItemVariant();
  design.ChangeItemVariant(1);
  design.ApplyItemVariantValidate({});
  // 1000 - 400 = 600: the price was taken once, by the first apply.
  EXPECT_EQ(PlayerData::current.cointCount, 600);
  EXPECT_EQ(unlocks, 0);
}

}  // namespace
}  // namespace tavik
