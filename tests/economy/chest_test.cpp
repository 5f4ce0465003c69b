// The star chest's sixteen steps, its calendar and the weekend's double coins.

#include "core/player/serialize_event_handler.h"
#include "economy/events/star_chest_event.h"
#include "economy/events/x2_event.h"
#include "economy/reward/popup_reward.h"
#include "economy_test.h"
#include "engine/assets/prefs.h"
#include "engine/scene/world.h"

namespace tavik {
namespace {

using enum RewardType;

// A reward tile as the player sees it. The defaulted comparison lets whole lists be compared,
// order included.
struct Tile {
  RewardType type;
  std::string text;
  bool operator==(const Tile&) const = default;
};

// What one step grants at multiplier 1. Coins and life seconds grow with the multiplier, tools and
// undo do not. Index 0 of tools is Tool1, and entries left out are zero, so {0, 0, 1} means one
// Tool3.
struct StepCase {
  int step;
  int coins;
  int lifeSeconds;
  std::array<int, 6> tools;
  int undo;
  std::vector<Tile> tiles;  // upper row, then lower row, each in the order added
};

// 2026-01-06, where the clock starts, is a Tuesday.
constexpr double kDay = 86400;

class StarChest : public EconomyTest {
 protected:
  // Reads the tiles of the reward popup on top. With no such popup the list is empty, so a missing
  // popup fails the comparison instead of crashing the test.
  std::vector<Tile> Tiles() {
    std::vector<Tile> tiles;
    const Ref<PopupReward> popup = Top<PopupReward>();
    if (!popup) return tiles;
    // Currency tiles come first, which is the order the expected lists are written in.
    for (const auto* row : {&popup->currencyRewards, &popup->playRewards}) {
      for (const auto& tile : *row) tiles.push_back({tile->type, tile->countText->GetText()});
    }
    return tiles;
  }
};

// Claims steps 0 to 16 at multiplier 1 and then again at 2, checking the goods, the step, the
// event sent and the tiles shown.
TEST_F(StarChest, EachStepGrantsItsGoodsTimesTheMultiplierAndMovesOn) {
  const std::vector<StepCase> cases = {
      {0, 100, 1800, {}, 0, {{CurrencyStaminaInf, "30m"}, {CurrencyCoin, "x100"}}},
      {1, 200, 0, {1}, 0, {{CurrencyCoin, "x200"}, {Tool1, "x1"}}},
      {2, 400, 0, {}, 0, {{CurrencyCoin, "x400"}}},
      {3, 300, 0, {}, 1, {{CurrencyCoin, "x300"}, {ToolUndo, "x1"}}},
      {4, 350, 0, {0, 0, 1}, 0, {{CurrencyCoin, "x350"}, {Tool3, "x1"}}},
      {5, 400, 900, {}, 0, {{CurrencyStaminaInf, "15m"}, {CurrencyCoin, "x400"}}},
      {6, 400, 0, {0, 0, 0, 1}, 0, {{CurrencyCoin, "x400"}, {Tool4, "x1"}}},
      {7, 700, 0, {}, 0, {{CurrencyCoin, "x700"}}},
      {8, 450, 0, {}, 2, {{CurrencyCoin, "x450"}, {ToolUndo, "x2"}}},
      {9, 450, 0, {0, 0, 0, 0, 1}, 0, {{CurrencyCoin, "x450"}, {Tool5, "x1"}}},
      {10, 450, 0, {2}, 0, {{CurrencyCoin, "x450"}, {Tool1, "x2"}}},
      {11, 500, 0, {0, 0, 0, 0, 0, 1}, 0, {{CurrencyCoin, "x500"}, {Tool6, "x1"}}},
      {12, 500, 0, {0, 0, 2}, 0, {{CurrencyCoin, "x500"}, {Tool3, "x2"}}},
      {13, 1000, 0, {}, 0, {{CurrencyCoin, "x1000"}}},
      {14, 600, 0, {3}, 1, {{CurrencyCoin, "x600"}, {Tool1, "x3"}, {ToolUndo, "x1"}}},
      {15, 600, 0, {0, 0, 2}, 1, {{CurrencyCoin, "x600"}, {Tool3, "x2"}, {ToolUndo, "x1"}}},
      {16, 2000, 1800, {}, 0, {{CurrencyStaminaInf, "30m"}, {CurrencyCoin, "x2000"}}},
  };
  AtHome();
  for (const int multiplier : {1, 2}) {
    for (const StepCase& each : cases) {
      SCOPED_TRACE(testing::Message() << "step " << each.step << " times " << multiplier);
      // Set by hand for each case, so the second round can begin at 0 again after the first has
      // left the step at 17.
      Prefs::SetInt(StarChestEvent::currentStep, each.step);
      // The goods pile up over all the claims, so each case compares differences from here.
      const int coins = Player().cointCount;
      const int lives = Player().stamina.GetInfinityRemainingTime();
      const int undo = DataManager::GetUnDoCount();
      std::array<int, 6> tools{};
      for (int tool = 0; tool < 6; ++tool) tools[tool] = Tool(tool);
      // Leaves only the events of this one claim to be compared.
      Bus().seen.clear();

      StarChestEvent::ReceiveBonus(multiplier, false);
      EXPECT_EQ(Player().cointCount - coins, each.coins * multiplier);
      EXPECT_EQ(Player().stamina.GetInfinityRemainingTime() - lives, each.lifeSeconds * multiplier);
      // Not multiplied: step 8 grants two undos at either multiplier.
      EXPECT_EQ(DataManager::GetUnDoCount() - undo, each.undo);
      for (int tool = 0; tool < 6; ++tool) EXPECT_EQ(Tool(tool) - tools[tool], each.tools[tool]) << tool;
      EXPECT_EQ(StarChestEvent::CurrentStep(), each.step + 1);
      EXPECT_EQ(Bus().seen, (Names{"StarChestChange"}));

      std::vector<Tile> expected = each.tiles;
      // The table holds the texts for multiplier 1, so coin and life tiles are worked out again.
      // Step 0 at 2 expects "x200" and the text for 3600 seconds; tool and undo tiles keep theirs.
      for (Tile& tile : expected) {
        if (tile.type == CurrencyCoin) tile.text = "x" + std::to_string(each.coins * multiplier);
        if (tile.type == CurrencyStaminaInf)
          tile.text = RewardCountText(tile.type, each.lifeSeconds * multiplier);
      }
      EXPECT_EQ(Tiles(), expected);
      Wait(0.6);
      Collect();  // the tiles shrink in place and run their ends
      // The popup has to be gone before the next case, because Tiles() reads whichever reward
      // popup is on top.
      EXPECT_EQ(OpenPopups(), Names{});
    }
  }
}

TEST_F(StarChest, RunsFromMondayToThursdayAndTheWeekendDoublesCoins) {
  AtHome();
  // 5 is enough for the chest to be offered; the end of this test shows that 4 is not.
  Player().solitaireData.lastLevelPlay = 5;
  struct Day {
    double shift;
    bool chest;
    int multiplier;
  };
  // Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday, Monday.
  for (const Day day : {Day{0, true, 1},
                        {kDay, true, 1},
                        {kDay, true, 1},
                        {kDay, false, 2},
                        {kDay, false, 2},
                        {kDay, false, 2},
                        {kDay, true, 1}}) {
    // Shifts add up: each moves the clock on from the day before, and the first, 0, stays on the
    // starting Tuesday.
    Do("clock " + std::to_string(day.shift));
    // A shift of 0 moves nothing and only puts the current clock into the failure message.
    EXPECT_EQ(StarChestEvent::Avalible(), day.chest) << Do("clock 0");
    EXPECT_EQ(X2Event::MultiplierValue(), day.multiplier);
  }
  // The clock now stands on a Monday, when the chest runs, so the level alone is what closes it.
  Player().solitaireData.lastLevelPlay = 4;
  EXPECT_FALSE(StarChestEvent::Avalible());
}

TEST_F(StarChest, CountsDownToFridayMorning) {
  AtHome();
  Do("clock " + std::to_string(2 * kDay));  // Thursday 10:00
  // The chest ends as Friday 9 January begins. From Thursday 10:00 that is 14 hours, or 50400
  // seconds; the tolerance of 5 covers the time the test itself has used.
  const double toFriday = (DateTime(2026, 1, 9) - DateTime::Now()).TotalSeconds();
  EXPECT_EQ(StarChestEvent::GetRemainingTime(), static_cast<int>(toFriday));
  EXPECT_NEAR(toFriday, 50400, 5);
  Do("clock " + std::to_string(kDay));
  // Friday 10:00 lies past the end, and the time left goes below zero instead of stopping there.
  EXPECT_LT(StarChestEvent::GetRemainingTime(), 0);
}

TEST_F(StarChest, TheHomeButtonClaimsWithEnoughStarsAndShowsFullOnceClaimedOut) {
  AtHome();
  Player().solitaireData.lastLevelPlay = 5;
  Prefs::SetInt(StarChestEvent::currentStep, 15);
  // Saved before the restart so that the level set above is still there after it.
  SerializeEventHandler::SaveData();
  Restart();
  // Step 15 costs 40 stars and the bank is empty.
  ASSERT_TRUE(Shows("0/40")) << Do("texts");

  Player().solitaireData.totalStar = 39;
  TapOn("Hud/StarChest");
  EXPECT_EQ(Prefs::GetInt(StarChestEvent::currentStep), 15);  // one star short
  // A refused claim takes no stars.
  EXPECT_EQ(Player().solitaireData.totalStar, 39);
  EXPECT_EQ(OpenPopups(), Names{"PopupStarChest"});  // how many stars it needs
  // Closes the notice so that the next tap reaches the button.
  Back();
  Wait(0.4);

  Player().solitaireData.totalStar = 40;
  const int coins = Player().cointCount;
  TapOn("Hud/StarChest");
  // Exactly the price was in the bank, so nothing is left: 40 - 40 = 0.
  EXPECT_EQ(Player().solitaireData.totalStar, 0);
  EXPECT_EQ(Prefs::GetInt(StarChestEvent::currentStep), 16);
  // Step 15 pays 600 as in the table above, undoubled because the clock is on a Tuesday.
  EXPECT_EQ(Player().cointCount, coins + 600);
  EXPECT_EQ(OpenPopups(), Names{"PopupReward"});
  Wait(0.5);
  Collect();
  EXPECT_TRUE(Shows("Full"));

  Restart();  // a claimed-out chest is put away, and the bank emptied
  // The button is hidden, not removed: the lookup still has to find it.
  EXPECT_FALSE(World::Get().Find("/Canvas/Hud/StarChest")->IsActive());
  EXPECT_EQ(Prefs::GetInt(StarChestEvent::currentStep), 0);
}

}  // namespace
}  // namespace tavik
