// The reward popup: its tiles, their layout, and one collect for every tap.

#include "economy/reward/popup_reward.h"
#include "economy_test.h"

namespace tavik {
namespace {

using enum RewardType;

TEST(RewardCount, ShowsSecondsOfLivesAsHoursOrMinutesAndTheRestAsACount) {
  // Whole units only, rounded down: 5400 s is an hour and a half but reads "1h", and 59 s reads
  // "0m". Below 3600 s the text turns to minutes. Both stamina types hold seconds, the other types
  // a plain count.
  const struct {
    RewardType type;
    int count;
    const char* text;
  } cases[] = {
      {CurrencyStaminaInf, 1800, "30m"},
      {CurrencyStaminaInf, 3600, "1h"},
      {CurrencyStaminaInf, 5400, "1h"},
      {CurrencyStaminaInf, 86400, "24h"},
      {CurrencyStaminaInf, 59, "0m"},
      {CurrencyStamina, 600, "10m"},
      {CurrencyCoin, 2000, "x2000"},
      {Tool1, 5, "x5"},
      {ToolUndo, 1, "x1"},
  };
  for (const auto& each : cases) EXPECT_EQ(RewardCountText(each.type, each.count), each.text) << each.count;
}

class RewardPopup : public EconomyTest {
 protected:
  // The reference is good only while the popup lives, so the tests stop using it once the popup is
  // collected.
  PopupReward& OpenReward() {
    Do("popup PopupReward");
    return *Top<PopupReward>();
  }
  static Vec2 At(const Ref<RewardItemController>& tile) { return Vec2(tile->node().LocalPosition()); }
};

TEST_F(RewardPopup, LaysTheCurrenciesAboveTheToolsInCentredRows) {
  AtHome();
  PopupReward& popup = OpenReward();
  for (const RewardType type : {CurrencyCoin, CurrencyFlower, CurrencyStaminaInf}) popup.Add(type, 1);
  popup.Add(Tool1, 5);
  popup.Add(ToolUndo, 1);
  // Three tiles 1.5 apart stand at -1.5, 0 and 1.5, two at -0.75 and 0.75. The rows are 1.5 apart,
  // so they lie at 0.75 and -0.75, all scaled to popup units.
  popup.Align(1.5f, 1.5f);
  constexpr float unit = PopupReward::kUnitsPerWorldUnit;
  EXPECT_EQ(At(popup.currencyRewards[0]), Vec2(-1.5f * unit, 0.75f * unit));
  EXPECT_EQ(At(popup.currencyRewards[1]), Vec2(0, 0.75f * unit));
  EXPECT_EQ(At(popup.currencyRewards[2]), Vec2(1.5f * unit, 0.75f * unit));
  EXPECT_EQ(At(popup.playRewards[0]), Vec2(-0.75f * unit, -0.75f * unit));
  EXPECT_EQ(At(popup.playRewards[1]), Vec2(0.75f * unit, -0.75f * unit));
  EXPECT_EQ(popup.playRewards[0]->countText->GetText(), "x5");
}

TEST_F(RewardPopup, EveryTileLandsOnceWhateverTheTaps) {
  AtHome();
  PopupReward& popup = OpenReward();
  int landed = 0;
  for (const RewardType type : {CurrencyCoin, Tool2, Tool3})
    popup.Add(type, 1)->CompleteAction = [&] { ++landed; };
  popup.Align(1.5f, 1.5f);

  Tap({360, 200});  // while the sheet still darkens: nothing
  Wait(0.1);
  EXPECT_EQ(OpenPopups(), Names{"PopupReward"});
  Wait(0.5);
  // Three inputs in a row: the first one collects, and the others must not start the flight of a
  // tile again.
  Tap({360, 200});
  Tap({360, 200});
  Back();
  EXPECT_THAT(OpenPopups(), testing::Not(testing::Contains("PopupReward")));  // the key may ask to quit next
  Wait(0.5);
  EXPECT_EQ(landed, 0);
  Wait(0.2);
  EXPECT_EQ(landed, 2);  // the coin and the last tool leave at once, the other tool 0.15 s later
  Wait(0.15);
  EXPECT_EQ(landed, 3);
  // Waits well past the last landing, so that a tile landing a second time would raise the count
  // above 3.
  Wait(3);
  EXPECT_EQ(landed, 3);
}

TEST_F(RewardPopup, TilesThatDoNotFlyShrinkAndTheBackKeyCollectsToo) {
  AtHome();
  PopupReward& popup = OpenReward();
  // Without the flight a tile lands between 0.2 and 0.5 s after the key, sooner than a flying one,
  // which has not landed at 0.5 s. The popup leaves the list at once, before its tile is done.
  popup.playCollectAnimation = false;
  int landed = 0;
  popup.Add(CurrencyCoin, 100)->CompleteAction = [&] { ++landed; };
  popup.Align(1.5f, 1.5f);
  Wait(0.6);
  Back();
  EXPECT_EQ(OpenPopups(), Names{});
  Wait(0.2);
  EXPECT_EQ(landed, 0);
  Wait(0.3);
  EXPECT_EQ(landed, 1);
}

}  // namespace
}  // namespace tavik
